#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QVariant>

/// The rules of the stepper GroupPlusMinus: the chosen entry of a list, which only the
/// minus and plus steps keep within the list (a host may set any index), and the short
/// vertical blur of the value label at every change of the index and once when the
/// stepper is complete. It owns the blur's tweens, not the label.
class PlusMinus : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QVariant dataProvider READ dataProvider WRITE setDataProvider NOTIFY dataProviderChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(int length READ length NOTIFY dataProviderChanged)
    Q_PROPERTY(QString entryText READ entryText NOTIFY entryChanged)
    Q_PROPERTY(double scaleY READ scaleY WRITE setScaleY NOTIFY scaleYChanged)
    Q_PROPERTY(double blur READ blur NOTIFY blurChanged)
    Q_PROPERTY(bool blurring READ blurring NOTIFY blurringChanged)
public:
    static constexpr Clock::Ms blurRise{100};
    static constexpr Clock::Ms blurFall{400};
    /// The blur at its height, for a stepper drawn at its own size.
    static constexpr double blurHeight = 20;

    using QObject::QObject;

    QVariant dataProvider() const { return dataProvider_; }
    void setDataProvider(const QVariant& list);
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    /// The number of entries; 0 without a list.
    int length() const;
    /// The chosen entry as text; empty when the index lies outside the list.
    QString entryText() const;
    double scaleY() const { return scaleY_; }
    void setScaleY(double scale);
    double blur() const { return blur_; }
    /// True while the label carries its blur.
    bool blurring() const { return blurring_; }

    Q_INVOKABLE void stepDown();
    Q_INVOKABLE void stepUp();

    void classBegin() override { }
    void componentComplete() override;

signals:
    void dataProviderChanged();
    void selectedIndexChanged();
    void entryChanged();
    void scaleYChanged();
    void blurChanged();
    void blurringChanged();

private:
    void blurLabel();
    void setBlur(double value);
    void setBlurring(bool value);
    QVariant entry(int index) const;

    QVariant dataProvider_;
    int selectedIndex_ = 0;
    double scaleY_ = 1;
    double blur_ = 0;
    bool blurring_ = false;
    bool complete_ = false;
};
