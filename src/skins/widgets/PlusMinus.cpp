#include "skins/widgets/PlusMinus.h"

#include "platform/Observable.h"
#include "skins/effects/Tweens.h"

#include <QJSValue>

namespace {

/// A list as QML hands it over: a JavaScript array or a list of values.
QVariant plain(const QVariant& list)
{
    if (list.metaType() == QMetaType::fromType<QJSValue>())
        return list.value<QJSValue>().toVariant();
    return list;
}

} // namespace

void PlusMinus::setDataProvider(const QVariant& list)
{
    // A new list leaves the index as it is and does not blur: the host keeps the
    // index within the list it gives.
    dataProvider_ = plain(list);
    emit dataProviderChanged();
    emit entryChanged();
}

int PlusMinus::length() const
{
    if (dataProvider_.canConvert<QVariantList>())
        return int(dataProvider_.toList().size());
    return 0;
}

QVariant PlusMinus::entry(int index) const
{
    if (index < 0 || index >= length())
        return {};
    return dataProvider_.toList().at(index);
}

QString PlusMinus::entryText() const { return entry(selectedIndex_).toString(); }

void PlusMinus::setSelectedIndex(int index)
{
    if (!assign(selectedIndex_, index, this, &PlusMinus::selectedIndexChanged))
        return;
    emit entryChanged();
    // Before completion the one blur at completion covers every change.
    if (complete_)
        blurLabel();
}

void PlusMinus::setScaleY(double scale) { assign(scaleY_, scale, this, &PlusMinus::scaleYChanged); }

void PlusMinus::stepDown()
{
    if (selectedIndex_ > 0)
        setSelectedIndex(selectedIndex_ - 1);
}

void PlusMinus::stepUp()
{
    if (selectedIndex_ < length() - 1)
        setSelectedIndex(selectedIndex_ + 1);
}

void PlusMinus::componentComplete()
{
    complete_ = true;
    blurLabel();
}

void PlusMinus::blurLabel()
{
    // A blur that starts while one runs takes over from where that one stands.
    Tweens& tweens = Tweens::getInstance();
    tweens.kill(this);
    setBlurring(true);
    const auto from = [this](double to) {
        return [this, to]() -> Tweens::Apply {
            const double start = blur_;
            return [this, start, to](double p) { setBlur(start * (1 - p) + to * p); };
        };
    };
    tweens.add(this, {0ms, blurRise, QEasingCurve::InSine, from(blurHeight * scaleY_), {}});
    tweens.add(this, {blurRise, blurFall, QEasingCurve::OutQuad, from(0), [this] { setBlurring(false); }});
}

void PlusMinus::setBlur(double value) { assign(blur_, value, this, &PlusMinus::blurChanged); }

void PlusMinus::setBlurring(bool value) { assign(blurring_, value, this, &PlusMinus::blurringChanged); }
