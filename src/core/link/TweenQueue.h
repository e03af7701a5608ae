#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <QVariantList>

#include <deque>
#include <functional>

/// A first-in-first-out queue of delayed callbacks. Each entry's delay is counted
/// from its own push plus the delay of the entry queued before it, so entries run in
/// push order and never sooner than their predecessors.
class TweenQueue : public QObject {
    Q_OBJECT
public:
    using Callback = std::function<void(const QVariantList&)>;
    static constexpr int maxArguments = 8;

    explicit TweenQueue(Clock& clock, QObject* parent = nullptr);

    /// Throws for a negative delay or more than eight arguments, queueing nothing.
    void push(double delaySeconds, Callback callback = {}, const QVariantList& arguments = {});
    void removeAll();
    int length() const { return int(entries_.size()); }

signals:
    void complete();

private:
    struct Entry {
        double delay;
        Callback callback;
        QVariantList arguments;
    };
    void fire();

    Clock& clock_;
    std::deque<Entry> entries_;
};
