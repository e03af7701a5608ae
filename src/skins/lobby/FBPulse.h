#pragma once

#include <QObject>
#include <QQmlEngine>

/// The beat of the pulsing social-network icon: in one period of 2.8 s the icon grows
/// to 1.7 times its size in 0.3 s, bounces back to its size in 1 s and rests 1.5 s.
/// The icon's skin runs the phase; this says what scale each moment of it shows.
class FBPulse : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int period READ period CONSTANT)
public:
    static constexpr int growMs = 300;
    static constexpr int settleMs = 1000;
    static constexpr int restMs = 1500;
    static constexpr int periodMs = growMs + settleMs + restMs;
    static constexpr double peak = 1.7;

    using QObject::QObject;

    int period() const { return periodMs; }
    /// The scale at a time since the pulse began, in milliseconds; the beat repeats.
    Q_INVOKABLE static double scaleAt(double ms);
};
