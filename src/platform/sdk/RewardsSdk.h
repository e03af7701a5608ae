#pragma once

#include <QObject>
#include <QString>

/// The rewards network as the client sees it: it offers the player missions behind a
/// button of its own, whose status text it sets; the client tells it when the button
/// is tapped and when the player has completed the mission. Whatever it shows beyond
/// that is its own.
class RewardsSdk : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// The client comes to the foreground, or goes to the background.
    virtual void activate() = 0;
    virtual void deactivate() = 0;
    /// What the button shows; empty while the network offers nothing.
    virtual QString buttonStatus() const = 0;
    virtual void buttonTapped() = 0;
    virtual void missionCompleted() = 0;

signals:
    void buttonStatusChanged();
};
