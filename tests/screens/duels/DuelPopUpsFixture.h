#pragma once

#include "screens/duels/GroupDuelCanceled.h"
#include "screens/duels/GroupDuelInvite.h"
#include "screens/duels/GroupDuelRefuse.h"
#include "screens/duels/GroupDuelRequest.h"
#include "screens/duels/GroupDuelWaiting.h"
#include "services/duels/DuelsFixture.h"

/// The duel fixture with the real pop-ups in the registry, and the other player.
class DuelPopUpsTest : public DuelsTest {
protected:
    static constexpr double otherUid = 12;

    DuelPopUpsTest()
    {
        CC& cc = CC::getInstance();
        cc.GroupDuelRequest = PopUpClass::of<GroupDuelRequest>();
        cc.GroupDuelRefuse = PopUpClass::of<GroupDuelRefuse>();
    }

    static std::shared_ptr<UserInfoKobb> other(const QString& name = QStringLiteral("Nana Rosa"))
    {
        return std::make_shared<UserInfoKobb>(otherUid, name, QString(), QString());
    }
    /// A pop-up of the class for the other player, pushed and on screen.
    template <class T> std::shared_ptr<T> open(int bet = 0, std::shared_ptr<UserInfoKobb> user = other())
    {
        auto popUp = std::make_shared<T>();
        popUp->setUserInfo(std::move(user));
        popUp->setBet(bet);
        popUps().push(popUp);
        client.advance(SPopUps::nextAfterRemoval);
        return popUp;
    }
    /// The pop-up on screen once the queue has moved on, kept alive past its closing.
    template <class T> std::shared_ptr<T> onScreenAs()
    {
        onScreen();
        return std::dynamic_pointer_cast<T>(popUps().selectedItem());
    }
    /// The invite sent for the stake at index, with the own chips given.
    std::shared_ptr<GroupDuelInvite> invited(int index, int chips)
    {
        own().setMoney(chips);
        auto invite = open<GroupDuelInvite>();
        invite->setSelectedIndex(index);
        invite->invite();
        return invite;
    }
};
