#pragma once

#include "platform/sdk/RewardsSdk.h"

/// The rewards network on the desktop, which has none: it contacts nobody, keeps its
/// button showing with a fixed status and only counts what it is told.
class DesktopRewardsSdk : public RewardsSdk {
    Q_OBJECT
public:
    /// The status that keeps the lobby's rewards button on screen.
    static inline const QString readyStatus = QStringLiteral("ready");

    using RewardsSdk::RewardsSdk;

    void activate() override { active_ = true; }
    void deactivate() override { active_ = false; }
    QString buttonStatus() const override { return readyStatus; }
    void buttonTapped() override { ++taps_; }
    void missionCompleted() override { ++missions_; }

    bool active() const { return active_; }
    int taps() const { return taps_; }
    int missions() const { return missions_; }

private:
    bool active_ = false;
    int taps_ = 0;
    int missions_ = 0;
};
