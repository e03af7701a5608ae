#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <QQmlEngine>

/// The number a counting label shows: given a numeric text, it counts from the value
/// it has reached to the new one, 2 s up or 1 s down, showing whole numbers only, with
/// a vertical blur that starts at 20 and clears as the count ends. A value equal to
/// the last one asked for changes nothing; a text that is not a number is ignored.
/// It owns the count's tween, not the label that shows it.
class NumberCount : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(double num READ num NOTIFY numChanged)
    Q_PROPERTY(double finalNum READ finalNum NOTIFY finalNumChanged)
    Q_PROPERTY(QString shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(double blur READ blur NOTIFY blurChanged)
    Q_PROPERTY(bool counting READ counting NOTIFY countingChanged)
public:
    static constexpr Clock::Ms upTime{2000};
    static constexpr Clock::Ms downTime{1000};
    static constexpr double startBlur = 20;

    using QObject::QObject;

    /// The last text given; a held one too.
    QString text() const { return text_; }
    void setText(const QString& text);
    double num() const { return num_; }
    double finalNum() const { return finalNum_; }
    /// What the label shows: empty before the first text, then num as a whole number.
    QString shown() const { return shown_; }
    double blur() const { return blur_; }
    /// True while a count runs; the label carries its blur only then.
    bool counting() const { return counting_; }

signals:
    void textChanged();
    void numChanged();
    void finalNumChanged();
    void shownChanged();
    void blurChanged();
    void countingChanged();

protected:
    /// True while new texts are kept without being counted to.
    virtual bool holding() const { return false; }
    /// Counts to the number in text.
    void countTo(const QString& text);

private:
    void show(double value);
    void setBlur(double value);
    void setCounting(bool value);

    QString text_;
    double num_ = 0;
    double finalNum_ = 0;
    QString shown_;
    double blur_ = 0;
    bool counting_ = false;
};

/// A NumberCount that holds new values back while delay is set, and counts to the
/// last one given once it is cleared; the game screen's chips wait so for the end of
/// a lottery.
class DelayedNumberCount : public NumberCount {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool delay READ delay WRITE setDelay NOTIFY delayChanged)
public:
    using NumberCount::NumberCount;

    bool delay() const { return delay_; }
    void setDelay(bool value);

signals:
    void delayChanged();

protected:
    bool holding() const override { return delay_; }

private:
    bool delay_ = false;
};
