#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace board {

/// What the single game's panel shows, for the layer of text and buttons that the view
/// lays over the board: the atlas holds no text, so the panel's labels, boxes and
/// buttons are drawn there and bound to these properties. It decides nothing: its
/// actions hand every tap to the single game, which fills it.
class SinglePanel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool result READ result NOTIFY changed)
    Q_PROPERTY(double top READ top CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    Q_PROPERTY(QString rules READ rules NOTIFY changed)
    Q_PROPERTY(QString betLabel READ betLabel NOTIFY changed)
    Q_PROPERTY(QString gainLabel READ gainLabel NOTIFY changed)
    Q_PROPERTY(QStringList stakes READ stakes NOTIFY changed)
    Q_PROPERTY(QStringList gains READ gains NOTIFY changed)
    Q_PROPERTY(int selected READ selected NOTIFY changed)
    Q_PROPERTY(QStringList looks READ looks NOTIFY changed)
    Q_PROPERTY(bool won READ won NOTIFY changed)
    Q_PROPERTY(QString resultLabel READ resultLabel NOTIFY changed)
    Q_PROPERTY(QString resultValue READ resultValue NOTIFY changed)
    Q_PROPERTY(QString playLabel READ playLabel NOTIFY changed)
    Q_PROPERTY(QString closeLabel READ closeLabel NOTIFY changed)
public:
    /// How a stake box looks: its effects are a desaturation when dimmed, and a glow
    /// with a light when lit.
    enum class Look { plain, dimmed, lit, dimmedLit };
    static constexpr int boxes = 3;
    static constexpr double panelTop = 100; // units

    struct Face {
        bool shown = false;
        bool result = false;
        QString title, heading, rules, betLabel, gainLabel;
        QStringList stakes, gains;
        int selected = 1;
        Look looks[boxes] = {Look::plain, Look::dimmed, Look::dimmed};
        bool won = false;
        QString resultLabel, resultValue, playLabel, closeLabel;
    };

    using QObject::QObject;

    const Face& face() const { return face_; }
    /// The single game changes the face through here; the view hears of it once.
    void show(const Face& face);
    void hide();

    bool shown() const { return face_.shown; }
    bool result() const { return face_.result; }
    double top() const { return panelTop; }
    QString title() const { return face_.title; }
    QString heading() const { return face_.heading; }
    QString rules() const { return face_.rules; }
    QString betLabel() const { return face_.betLabel; }
    QString gainLabel() const { return face_.gainLabel; }
    QStringList stakes() const { return face_.stakes; }
    QStringList gains() const { return face_.gains; }
    int selected() const { return face_.selected; }
    QStringList looks() const;
    bool won() const { return face_.won; }
    QString resultLabel() const { return face_.resultLabel; }
    QString resultValue() const { return face_.resultValue; }
    QString playLabel() const { return face_.playLabel; }
    QString closeLabel() const { return face_.closeLabel; }

    /// The panel's buttons, and a tap on, the pointer over and the pointer off stake
    /// box 1 to 3.
    Q_INVOKABLE void play();
    Q_INVOKABLE void close();
    Q_INVOKABLE void click(int box);
    Q_INVOKABLE void over(int box);
    Q_INVOKABLE void out(int box);

    std::function<void()> onPlay;
    std::function<void()> onClose;
    std::function<void(int)> onClick;
    std::function<void(int)> onOver;
    std::function<void(int)> onOut;

signals:
    void changed();

private:
    Face face_;
};

} // namespace board
