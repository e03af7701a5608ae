#include "screens/shell/SRewards.h"

#include "core/link/SSocketHTTP.h"
#include "platform/Observable.h"
#include "platform/sdk/DesktopRewardsSdk.h"

SRewards::SRewards(Hub& hub)
    : hub_(hub)
{ }

SRewards::~SRewards() = default;

RewardsSdk& SRewards::sdk()
{
    if (sdk_)
        return *sdk_;
    sdk_ = std::make_unique<DesktopRewardsSdk>();
    connect(sdk_.get(), &RewardsSdk::buttonStatusChanged, this,
        [this] { guarded(hub_.clock(), "SRewards.onButtonStatus", [this] { readStatus(); }); });
    readStatus();
    // The message counts by its arrival alone, whatever it carries.
    SSocketHTTP::getInstance().addEventListener(
        QStringLiteral("firstGamePlayed"), this, [this](const SocketEvent&) { sdk_->missionCompleted(); });
    return *sdk_;
}

void SRewards::readStatus() { assign(status_, sdk_->buttonStatus(), this, &SRewards::statusChanged); }
