#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace board {

/// What the lottery's panel shows, for the layer of text and buttons that the view
/// lays over the board: the atlas holds no text, so rather than a step that renders
/// text into the atlas, the whole panel (its frame, labels, rows, boxes and buttons)
/// is drawn in that layer and bound to these properties, as the single game's panel
/// is. Positions are board units from the panel's top. It decides nothing: its buttons
/// hand every tap to the lottery, which fills it.
class LotteryPanel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool result READ result NOTIFY changed)
    Q_PROPERTY(double top READ top CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool firstBlock READ firstBlock NOTIFY changed)
    Q_PROPERTY(QString priceLabel READ priceLabel NOTIFY changed)
    Q_PROPERTY(QString price READ price NOTIFY changed)
    Q_PROPERTY(QString rules READ rules NOTIFY changed)
    Q_PROPERTY(int fontSize READ fontSize NOTIFY changed)
    Q_PROPERTY(double stretch READ stretch NOTIFY changed)
    Q_PROPERTY(double priceLabelY READ priceLabelY NOTIFY changed)
    Q_PROPERTY(double rulesY READ rulesY NOTIFY changed)
    Q_PROPERTY(QStringList rowLabels READ rowLabels NOTIFY changed)
    Q_PROPERTY(QStringList rowValues READ rowValues NOTIFY changed)
    Q_PROPERTY(QList<double> rowY READ rowY NOTIFY changed)
    Q_PROPERTY(bool winShown READ winShown NOTIFY changed)
    Q_PROPERTY(QString winLabel READ winLabel NOTIFY changed)
    Q_PROPERTY(QString winDoubles READ winDoubles NOTIFY changed)
    Q_PROPERTY(QString winValue READ winValue NOTIFY changed)
    Q_PROPERTY(double winY READ winY NOTIFY changed)
    Q_PROPERTY(bool loseShown READ loseShown NOTIFY changed)
    Q_PROPERTY(QString loseLabel READ loseLabel NOTIFY changed)
    Q_PROPERTY(QString playLabel READ playLabel NOTIFY changed)
    Q_PROPERTY(QString closeLabel READ closeLabel NOTIFY changed)
public:
    static constexpr double panelTop = 100; // units
    static constexpr int rows = 7;

    struct Face {
        bool shown = false;
        bool result = false;
        QString title;
        bool firstBlock = false;
        QString priceLabel, price, rules;
        int fontSize = 20;
        double stretch = 1;
        double priceLabelY = 0, rulesY = 0;
        QStringList rowLabels, rowValues;
        QList<double> rowY;
        bool winShown = false;
        QString winLabel, winDoubles, winValue;
        double winY = 0;
        bool loseShown = false;
        QString loseLabel, playLabel, closeLabel;
    };

    using QObject::QObject;

    const Face& face() const { return face_; }
    /// The lottery changes the face through here; the view hears of it once.
    void show(const Face& face);
    void hide();

    bool shown() const { return face_.shown; }
    bool result() const { return face_.result; }
    double top() const { return panelTop; }
    QString title() const { return face_.title; }
    bool firstBlock() const { return face_.firstBlock; }
    QString priceLabel() const { return face_.priceLabel; }
    QString price() const { return face_.price; }
    QString rules() const { return face_.rules; }
    int fontSize() const { return face_.fontSize; }
    double stretch() const { return face_.stretch; }
    double priceLabelY() const { return face_.priceLabelY; }
    double rulesY() const { return face_.rulesY; }
    QStringList rowLabels() const { return face_.rowLabels; }
    QStringList rowValues() const { return face_.rowValues; }
    QList<double> rowY() const { return face_.rowY; }
    bool winShown() const { return face_.winShown; }
    QString winLabel() const { return face_.winLabel; }
    QString winDoubles() const { return face_.winDoubles; }
    QString winValue() const { return face_.winValue; }
    double winY() const { return face_.winY; }
    bool loseShown() const { return face_.loseShown; }
    QString loseLabel() const { return face_.loseLabel; }
    QString playLabel() const { return face_.playLabel; }
    QString closeLabel() const { return face_.closeLabel; }

    Q_INVOKABLE void play();
    Q_INVOKABLE void close();

    std::function<void()> onPlay;
    std::function<void()> onClose;

signals:
    void changed();

private:
    Face face_;
};

} // namespace board
