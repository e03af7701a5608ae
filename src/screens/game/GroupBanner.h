#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

class Banner;

/// The strip of offers under a match's result: hidden until it has an offer, then the
/// line of the offer that SBanners has chosen, followed as the choice moves on. The
/// choice is SBanners'; the strip only shows it and acts on a tap.
class GroupBanner : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)
    Q_PROPERTY(QColor labelColor READ labelColor NOTIFY labelColorChanged)
public:
    static inline const QColor labelIdle = QColor(0xff, 0xdd, 0x00);
    static inline const QColor labelOver = QColor(0xff, 0xff, 0x00);

    using QObject::QObject;

    /// Shows the offer chosen now and follows the choice from here on.
    void watch();

    bool visible() const { return visible_; }
    const QString& label() const { return label_; }
    QColor labelColor() const { return over_ ? labelOver : labelIdle; }

    /// The pointer entered or left the label.
    Q_INVOKABLE void setOver(bool over);
    /// A tap on the strip: the chosen offer's action, when there is one.
    Q_INVOKABLE void onClick();

signals:
    void visibleChanged();
    void labelChanged();
    void labelColorChanged();

private:
    void show();

    bool watching_ = false;
    bool visible_ = false;
    bool over_ = false;
    QString label_;
};
