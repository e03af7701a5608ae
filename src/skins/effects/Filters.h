#pragma once

#include "platform/Clock.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QVariantMap>

#include <vector>

#include "skins/effects/Tint.h"
class Tweens;

/// The client's attention effects and label looks. The five animations draw the
/// player's eye to a control with short tweens of its tint or alpha; each but flash5
/// does nothing while a tween of the control runs (one that waits for its start does
/// not count). The label looks are the outline and drop of a Label, drawn live. It
/// holds no state: the tweens belong to Tweens and the colour change to the control's
/// Tint.
class Filters : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor mainMenuLabelUp READ mainMenuLabelUp CONSTANT)
    Q_PROPERTY(QColor mainMenuLabelOver READ mainMenuLabelOver CONSTANT)
    Q_PROPERTY(QVariantMap glowWhite READ glowWhite CONSTANT)
    Q_PROPERTY(QVariantMap glowWhiteLight READ glowWhiteLight CONSTANT)
    Q_PROPERTY(QVariantMap glowBlack READ glowBlack CONSTANT)
    Q_PROPERTY(QVariantMap glowBlackLight READ glowBlackLight CONSTANT)
    Q_PROPERTY(QVariantMap buttonPlay READ buttonPlay CONSTANT)
    Q_PROPERTY(QVariantMap buttonPlayDisabled READ buttonPlayDisabled CONSTANT)
    Q_PROPERTY(QVariantMap buttonTournamentText READ buttonTournamentText CONSTANT)
    Q_PROPERTY(QVariantMap labelWhite READ labelWhite CONSTANT)
    Q_PROPERTY(QVariantMap labelBlack READ labelBlack CONSTANT)
    Q_PROPERTY(QVariantMap labelGreen READ labelGreen CONSTANT)
    Q_PROPERTY(QVariantMap labelViolet READ labelViolet CONSTANT)
    Q_PROPERTY(QVariantMap labelPink READ labelPink CONSTANT)
    Q_PROPERTY(QVariantMap labelGreenDisabled READ labelGreenDisabled CONSTANT)
    Q_PROPERTY(QVariantMap labelGreenBig READ labelGreenBig CONSTANT)
    Q_PROPERTY(QVariantMap labelBlue READ labelBlue CONSTANT)
    Q_PROPERTY(QVariantMap labelGrey READ labelGrey CONSTANT)
    Q_PROPERTY(QVariantMap labelOrange READ labelOrange CONSTANT)
    Q_PROPERTY(QVariantMap labelOrangeDisabled READ labelOrangeDisabled CONSTANT)
    Q_PROPERTY(QVariantMap labelOrangeBig READ labelOrangeBig CONSTANT)
    Q_PROPERTY(QVariantMap labelOrangeDisabledBig READ labelOrangeDisabledBig CONSTANT)
    Q_PROPERTY(QVariantMap labelYellowOnBlue READ labelYellowOnBlue CONSTANT)
    Q_PROPERTY(QVariantMap labelBlueBlue READ labelBlueBlue CONSTANT)
    Q_PROPERTY(QVariantMap labelBlueWhite READ labelBlueWhite CONSTANT)
    Q_PROPERTY(QVariantMap labelRed READ labelRed CONSTANT)
    Q_PROPERTY(QVariantMap labelRedBig READ labelRedBig CONSTANT)
    Q_PROPERTY(QVariantMap labelTitlePopUp READ labelTitlePopUp CONSTANT)
    Q_PROPERTY(QVariantMap labelBlueBig READ labelBlueBig CONSTANT)
    Q_PROPERTY(QVariantMap labelYellowBig READ labelYellowBig CONSTANT)
public:
    /// How an exposure flash runs: a wait, a rise to the from values, a return to
    /// the to values; repetitions skip the wait.
    struct FlashTiming {
        Clock::Ms wait;
        Clock::Ms rise;
        Clock::Ms fall;
    };
    static constexpr FlashTiming flashTiming{400ms, 100ms, 200ms};
    static constexpr FlashTiming flashSlowTiming{500ms, 500ms, 1000ms};
    /// The blinks of colorize, flashAlpha and flash5: the first starts this long after
    /// the call (and its delay); each half of a blink takes as long again.
    static constexpr Clock::Ms blinkHalf{200};
    static constexpr double flashExposure = 1.3;
    static constexpr double colorizeBrightness = 1.3;
    static constexpr double blinkAlpha = 0.2;
    static constexpr QRgb attentionOrange = 0xFF9900;

    using QObject::QObject;

    Q_INVOKABLE void flash(
        QObject* target, const QVariant& from = {}, const QVariant& to = {}, int repeat = 0);
    Q_INVOKABLE void flashSlow(
        QObject* target, const QVariant& from = {}, const QVariant& to = {}, int repeat = 0);
    Q_INVOKABLE void colorize(
        QObject* target, int times = 5, const QVariant& colour = {}, double amount = 0.5);
    Q_INVOKABLE void flashAlpha(QObject* target, int times = 8, double delaySeconds = 0);
    Q_INVOKABLE void flash5(QObject* target, int times = 5);
    /// The control's tint, for the effect that draws it; none while it has none.
    Q_INVOKABLE Tint* tintOf(QObject* control) const;

    static QColor mainMenuLabelUp() { return QColor::fromRgb(0xFFFF00); }
    static QColor mainMenuLabelOver() { return QColor::fromRgb(0xFFFFFF); }

    static QVariantMap glowWhite();
    static QVariantMap glowWhiteLight();
    static QVariantMap glowBlack();
    static QVariantMap glowBlackLight();
    static QVariantMap buttonPlay();
    static QVariantMap buttonPlayDisabled();
    static QVariantMap buttonTournamentText();
    static QVariantMap labelWhite();
    static QVariantMap labelBlack();
    static QVariantMap labelGreen();
    static QVariantMap labelViolet();
    static QVariantMap labelPink();
    static QVariantMap labelGreenDisabled();
    static QVariantMap labelGreenBig();
    static QVariantMap labelBlue();
    static QVariantMap labelGrey();
    static QVariantMap labelOrange();
    static QVariantMap labelOrangeDisabled();
    static QVariantMap labelOrangeBig();
    static QVariantMap labelOrangeDisabledBig();
    static QVariantMap labelYellowOnBlue();
    static QVariantMap labelBlueBlue();
    static QVariantMap labelBlueWhite();
    static QVariantMap labelRed();
    static QVariantMap labelRedBig();
    static QVariantMap labelTitlePopUp();
    static QVariantMap labelBlueBig();
    static QVariantMap labelYellowBig();

private:
    /// One tween of a run: how long after the previous one ends it starts, how long it
    /// takes, and the values it goes to.
    struct Step {
        Clock::Ms after;
        Clock::Ms duration;
        QVariantMap to;
    };

    void exposureFlash(QObject* target, const QVariant& from, const QVariant& to, int repeat, FlashTiming t);
    void blink(QObject* target, Clock::Ms lead, std::vector<Step> cycle, int times);
    /// Runs the cycle from index at; the last step of a cycle starts the next one.
    void runCycle(QObject* target, std::shared_ptr<std::vector<Step>> cycle, Clock::Ms lead, int left);
    /// A tween of target to values: keys of its Tint, or else properties of its own.
    void tweenTo(QObject* target, Clock::Ms delay, Clock::Ms duration, const QVariantMap& to,
        std::function<void()> done);
    static bool free(QObject* target);
};
