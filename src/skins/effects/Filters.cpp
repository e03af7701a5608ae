/*
 * Plays short flashes and blinks on controls and supplies the looks of labels. An effect describes
 * one cycle as a list of steps; blink repeats the cycle, and tweenTo turns each step into a motion
 * for Tweens, writing to the control or to its tint depending on the key. Except for flash5, an
 * effect is ignored while its target is already animating. The looks are plain maps and take no
 * part in the animation.
 */
#include "skins/effects/Filters.h"

#include "skins/effects/Tint.h"
#include "skins/effects/Tweens.h"

#include <QJSValue>
#include <QPointer>
#include <QQmlInfo>
#include <QtMath>

#include <memory>

namespace {

// An object from QML can arrive wrapped in a QJSValue and is unwrapped first; a value that is no
// map gives an empty one.
QVariantMap valuesOf(const QVariant& given)
{
    if (given.metaType() == QMetaType::fromType<QJSValue>())
        return given.value<QJSValue>().toVariant().toMap();
    return given.toMap();
}

/// Where a tweened value lives: the control's tint for the colour keys, else the
/// control itself.
QObject* holderOf(QObject* target, const QString& key)
{
    const QByteArray name = key.toUtf8();
    if (name != "shown" && Tint::staticMetaObject.indexOfProperty(name.constData()) >= 0)
        return Tint::of(target);
    if (target->metaObject()->indexOfProperty(name.constData()) >= 0)
        return target;
    return nullptr;
}

} // namespace

void Filters::flash(QObject* target, const QVariant& from, const QVariant& to, int repeat)
{
    exposureFlash(target, from, to, repeat, flashTiming);
}

void Filters::flashSlow(QObject* target, const QVariant& from, const QVariant& to, int repeat)
{
    exposureFlash(target, from, to, repeat, flashSlowTiming);
}

// The first half of a blink sets the colour at once and moves amount and brightness to their given
// values; the second brings them back to 0 and 1 and leaves the colour in place.
void Filters::colorize(QObject* target, int times, const QVariant& colour, double amount)
{
    if (!free(target))
        return;
    // Callers name the colour as a number (0xFFFFFF) or as QML does ("#ffffff").
    QColor tint = QColor::fromRgb(attentionOrange);
    // Alpha bits in a number are ignored, as fromRgb makes an opaque colour. An invalid variant,
    // such as an argument left undefined, keeps the orange.
    if (colour.typeId() == QMetaType::Int || colour.typeId() == QMetaType::Double
        || colour.typeId() == QMetaType::LongLong)
        tint = QColor::fromRgb(QRgb(colour.toLongLong()));
    else if (colour.isValid())
        tint = colour.value<QColor>();
    blink(target, blinkHalf,
        {{0ms, blinkHalf, {{"colour", tint}, {"amount", amount}, {"brightness", colorizeBrightness}}},
            {0ms, blinkHalf, {{"amount", 0.0}, {"brightness", 1.0}}}},
        times);
}

void Filters::flashAlpha(QObject* target, int times, double delaySeconds)
{
    if (!free(target))
        return;
    // The alpha at the call is where every blink returns, whatever a blink leaves.
    const double rest = target->property("opacity").toDouble();
    // 0.25 seconds become 250 ms, and a negative delay counts as 0. The half blink added below
    // comes on top of it.
    const auto delay = Clock::Ms(qRound64(std::max(delaySeconds, 0.0) * 1000));
    blink(target, delay + blinkHalf,
        {{0ms, blinkHalf, {{"opacity", blinkAlpha}}}, {0ms, blinkHalf, {{"opacity", rest}}}}, times);
}

void Filters::flash5(QObject* target, int times)
{
    // No guard: a second call runs beside the first.
    if (!target)
        return;
    blink(target, blinkHalf,
        {{0ms, blinkHalf, {{"colour", QColor::fromRgb(attentionOrange)}, {"amount", 1.0}}},
            {0ms, blinkHalf, {{"amount", 0.0}}}},
        times);
}

Tint* Filters::tintOf(QObject* control) const { return Tint::find(control); }

bool Filters::free(QObject* target) { return target && !Tweens::getInstance().animating(target); }

// repeat counts the runs after the first: 0 plays one cycle and 2 plays three.
void Filters::exposureFlash(
    QObject* target, const QVariant& from, const QVariant& to, int repeat, FlashTiming t)
{
    if (!free(target))
        return;
    QVariantMap rise = valuesOf(from);
    QVariantMap fall = valuesOf(to);
    // The defaults apply only if both maps are empty. With just one given, the other step moves
    // nothing but still keeps its place in the cycle's timing.
    if (rise.isEmpty() && fall.isEmpty()) {
        rise = {{"exposure", flashExposure}};
        fall = {{"exposure", 1.0}};
    }
    // A negative repeat would run for ever; no decoration does.
    blink(target, t.wait, {{0ms, t.rise, rise}, {0ms, t.fall, fall}}, std::max(repeat, 0) + 1);
}

// lead is waited once, before the first cycle; later cycles follow without it. With times at 0 or
// less nothing is scheduled.
void Filters::blink(QObject* target, Clock::Ms lead, std::vector<Step> cycle, int times)
{
    if (times <= 0 || cycle.empty())
        return;
    runCycle(target, std::make_shared<std::vector<Step>>(std::move(cycle)), lead, times);
}

// left counts the cycles still to play, this one included: from 3 the calls go 3, 2, 1, and the
// last sets no follow-up. The steps are shared, so they live as long as a pending callback needs
// them.
void Filters::runCycle(QObject* target, std::shared_ptr<std::vector<Step>> cycle, Clock::Ms lead, int left)
{
    // One cycle is scheduled at a time, so that a long run holds no more than that.
    Clock::Ms offset = lead;
    for (std::size_t i = 0; i < cycle->size(); ++i) {
        const Step& step = (*cycle)[i];
        // The steps of a cycle are handed over together, so each delay includes the steps before
        // it. With a lead of 100 ms and two steps of 200 ms, they start at 100 and 300 and the
        // cycle ends at 500.
        const Clock::Ms start = offset + step.after;
        std::function<void()> next;
        if (i + 1 == cycle->size() && left > 1) {
            // The target can be destroyed while a cycle plays; the guard is then null and the run
            // ends.
            QPointer<QObject> guard(target);
            next = [this, guard, cycle, left] {
                if (guard)
                    runCycle(guard, cycle, 0ms, left - 1);
            };
        }
        tweenTo(target, start, step.duration, step.to, std::move(next));
        offset = start + step.duration;
    }
}

void Filters::tweenTo(
    QObject* target, Clock::Ms delay, Clock::Ms duration, const QVariantMap& to, std::function<void()> done)
{
    struct Channel {
        QPointer<QObject> holder;
        QByteArray name;
        double from = 0;
        double to = 0;
    };
    Tweens::Motion motion;
    motion.delay = delay;
    motion.duration = duration;
    motion.done = std::move(done);
    QPointer<QObject> control(target);
    // The starting values are read when Tweens calls start and not when the step is scheduled,
    // because the steps before it have yet to change them. An unknown key is reported and skipped;
    // the other keys still take effect.
    motion.start = [control, to]() -> Tweens::Apply {
        auto channels = std::make_shared<std::vector<Channel>>();
        for (auto it = to.begin(); it != to.end(); ++it) {
            QObject* holder = control ? holderOf(control, it.key()) : nullptr;
            if (!holder) {
                qmlWarning(control) << "Filters; no value named " << it.key();
                continue;
            }
            const QByteArray name = it.key().toUtf8();
            // A colour is taken at once; numbers move.
            if (it.value().metaType() == QMetaType::fromType<QColor>()
                || it.value().typeId() == QMetaType::QString) {
                holder->setProperty(name.constData(), it.value());
                continue;
            }
            channels->push_back(
                {holder, name, holder->property(name.constData()).toDouble(), it.value().toDouble()});
        }
        // At p 0 this gives from and at p 1 it gives to; between 0.2 and 1, p 0.5 gives 0.6. A
        // holder destroyed meanwhile is passed over.
        return [channels](double p) {
            for (const Channel& c : *channels) {
                if (c.holder)
                    c.holder->setProperty(c.name.constData(), c.from * (1 - p) + c.to * p);
            }
        };
    };
    Tweens::getInstance().add(target, std::move(motion));
}

// The label looks. A Label draws an outline and one drop: the outline takes the
// outermost full-strength glow (a shadow at distance 0 is a glow), or a weaker glow at
// its strength as alpha; the drop takes the first shadow cast at a distance, offset
// along its angle. Inner shadows and glows have no live counterpart and are left out.
namespace {

QColor faded(QRgb rgb, double alpha)
{
    QColor c = QColor::fromRgb(rgb);
    c.setAlphaF(float(std::min(alpha, 1.0)));
    return c;
}

// An invalid colour means that part is not drawn. All six keys are filled even so, so applying one
// look over another leaves nothing of the former. Angles run clockwise from the right, as y grows
// downwards: distance 2 at 45 degrees is about 1.41 to the right and 1.41 down.
QVariantMap look(const QColor& outline, const QColor& drop, double distance = 0, double degrees = 0)
{
    const bool outlined = outline.isValid();
    const bool dropped = drop.isValid();
    return {
        {"outlined", outlined},
        {"outline", outlined ? outline : QColor(Qt::transparent)},
        {"dropped", dropped},
        {"drop", dropped ? drop : QColor(Qt::transparent)},
        {"dropX", distance * qCos(qDegreesToRadians(degrees))},
        {"dropY", distance * qSin(qDegreesToRadians(degrees))},
    };
}

QColor rgb(QRgb value) { return QColor::fromRgb(value); }

QVariantMap glow(QRgb rgb, double alpha = 1) { return look(faded(rgb, alpha), QColor()); }

} // namespace

// Looks with different names can be equal, as glowWhite and glowWhiteLight are, but each holds its
// own numbers, so a change to one is not carried over to its namesakes.
QVariantMap Filters::glowWhite() { return glow(0xFFFFFF); }
QVariantMap Filters::glowWhiteLight() { return glow(0xFFFFFF); }
QVariantMap Filters::glowBlack() { return glow(0x000000); }
QVariantMap Filters::glowBlackLight() { return glow(0x000000); }
QVariantMap Filters::buttonPlay() { return look(rgb(0xD27E00), rgb(0xB74900), 1, 45); }
// There is no outline here, and at 90 degrees the drop lies straight below the text.
QVariantMap Filters::buttonPlayDisabled() { return look(QColor(), rgb(0xCCCCCC), 1, 90); }
QVariantMap Filters::buttonTournamentText() { return look(QColor(), rgb(0xFFE077), 1, 90); }
QVariantMap Filters::labelWhite() { return look(QColor(), rgb(0x000000), 2, 45); }
QVariantMap Filters::labelBlack() { return look(rgb(0xFFFFFF), faded(0x000000, 0.35), 1, 45); }
QVariantMap Filters::labelGreen() { return glow(0x526C00); }
QVariantMap Filters::labelViolet() { return glow(0x4B21C9); }
QVariantMap Filters::labelPink() { return glow(0x590000); }
QVariantMap Filters::labelGreenDisabled() { return glow(0x636D3A); }
QVariantMap Filters::labelGreenBig() { return glow(0x354400); }
QVariantMap Filters::labelBlue() { return glow(0x0076B1); }
QVariantMap Filters::labelGrey() { return glow(0x999999); }
QVariantMap Filters::labelOrange() { return glow(0xB35900); }
QVariantMap Filters::labelOrangeDisabled() { return glow(0xBE8658); }
QVariantMap Filters::labelOrangeBig() { return glow(0xB35900); }
QVariantMap Filters::labelOrangeDisabledBig() { return glow(0xBE8658); }
QVariantMap Filters::labelYellowOnBlue() { return look(faded(0x000033, 0.5), rgb(0x000033), 1, 45); }
QVariantMap Filters::labelBlueBlue() { return look(faded(0x87A0BA, 0.73), rgb(0x538BBD), 1, 90); }
QVariantMap Filters::labelBlueWhite() { return look(rgb(0xFFFFFF), rgb(0x000033), 1, 45); }
QVariantMap Filters::labelRed() { return glow(0x990000); }
QVariantMap Filters::labelRedBig() { return glow(0x990000); }
QVariantMap Filters::labelTitlePopUp() { return look(rgb(0x3186CC), rgb(0x000000), 1, 90); }
QVariantMap Filters::labelBlueBig() { return look(rgb(0x112E4A), rgb(0x3186CC), 2, 90); }
QVariantMap Filters::labelYellowBig() { return glow(0xCF6200); }
