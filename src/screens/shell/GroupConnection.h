#pragma once

#include "core/Hub.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The connection overlay's rules: a tap asks the link to reconnect, and further taps
/// are not taken until that attempt has an outcome (a login reply or a lost link) or
/// ten seconds have passed. It also knows whether an attempt is under way, so that the
/// overlay can say so instead of reporting the link lost. When the overlay shows is
/// the root screen's; the attempts themselves are the link's.
class GroupConnection : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged)
public:
    static constexpr auto enableAfterTap = 10s;

    explicit GroupConnection(Hub& hub, QObject* parent = nullptr);
    ~GroupConnection() override;

    /// Listens to the link's outcomes, for the whole run; once, when the client's
    /// window is complete.
    void creationComplete();

    bool enabled() const { return enabled_; }
    /// The client is on its way to a login: starting up until its first login begins,
    /// or with an attempt under way that a tap or the root screen started.
    bool waiting() const { return startingUp_ || attempting_; }

    /// A tap anywhere on the overlay, its button included.
    Q_INVOKABLE void tap();
    /// Takes taps again: an attempt had its outcome, or the wait after a tap is over.
    void enable();
    /// The root screen started a login: the start-up is over, and the overlay waits for
    /// the login's outcome.
    void attemptStarted();

signals:
    void enabledChanged();
    void waitingChanged();

private:
    void setAttempting(bool attempting);

    Hub& hub_;
    bool enabled_ = true;
    bool startingUp_ = true;
    bool attempting_ = false;
    Clock::Handle enableLater_ = 0;
};
