/*
 * Lets the player pick a stake, sends it as a challenge and waits for one reply. The selected
 * index drives what depends on the stake: bet() looks it up in acBets(), and a change also signals
 * new bet, texts and chips line. invite() checks the chips, registers for the reply, sends and
 * locks the buttons; onRequestGame() closes the pop-up and, without an error, opens a
 * GroupDuelWaiting for the same opponent and stake. The exits go through close(), which drops the
 * reply listener.
 */
#include "screens/duels/GroupDuelInvite.h"

#include "core/link/SSocketHTTP.h"
#include "core/popups/SPopUps.h"
#include "core/popups/SPopUpsSmall.h"
#include "core/records/SLobby.h"
#include "core/texts/SLocals.h"
#include "screens/duels/GroupDuelWaiting.h"

#include <QJsonArray>
#include <QVariantMap>

// Built once, on the first call. Four units with five steps each fill indexes 0 to 19 (index 7 is
// 3 times 1,000, so 3,000) and the million is index 20; the loop ends when unit itself reaches
// 1,000,000.
const std::vector<int>& GroupDuelInvite::acBets()
{
    static const std::vector<int> stakes = [] {
        std::vector<int> out;
        for (int unit = 100; unit <= 100'000; unit *= 10) {
            for (int times = 1; times <= 5; ++times)
                out.push_back(times * unit);
        }
        out.push_back(1'000'000);
        return out;
    }();
    return stakes;
}

GroupDuelInvite::GroupDuelInvite(QObject* parent)
    : DuelPopUp(parent)
{
    connect(this, &GroupDuelInvite::selectedIndexChanged, this, &DuelPopUp::betChanged);
    connect(this, &GroupDuelInvite::selectedIndexChanged, this, &DuelPopUp::textsChanged);
    connect(this, &DuelPopUp::userInfoChanged, this, [this] {
        // The former opponent is let go first, or changes in their chips would still signal here.
        disconnect(moneyWatch_);
        if (userInfo())
            moneyWatch_ = connect(
                userInfo().get(), &UserInfoKobb::moneyChanged, this, &GroupDuelInvite::opponentChipsChanged);
        emit opponentChipsChanged();
    });
    connect(this, &DuelPopUp::textsChanged, this, &GroupDuelInvite::opponentChipsChanged);
}

GroupDuelInvite::~GroupDuelInvite() = default;

QVariantList GroupDuelInvite::acBetsList() const
{
    QVariantList out;
    for (int stake : acBets())
        out.append(stake);
    return out;
}

QStringList GroupDuelInvite::acBetsLabels() const
{
    QStringList out;
    for (int stake : acBets())
        out.append(SLocals::shortNumber(stake, true));
    return out;
}

void GroupDuelInvite::setSelectedIndex(int index)
{
    // 25 becomes 20 and -3 becomes 0, so the lookup with at() in bet() stays in range.
    const int kept = std::clamp(index, 0, int(acBets().size()) - 1);
    assign(selectedIndex_, kept, this, &GroupDuelInvite::selectedIndexChanged);
}

int GroupDuelInvite::bet() const { return acBets().at(std::size_t(selectedIndex_)); }

bool GroupDuelInvite::opponentChipsKnown() const { return userInfo() && userInfo()->money() > 0; }

QString GroupDuelInvite::opponentChips() const
{
    if (!opponentChipsKnown())
        return {};
    const int chips = userInfo()->money();
    return fillPlaceholders(SLocals::getInstance().text("popUpDuelInviteOpponentChips"),
        {{QStringLiteral("_name"), userInfo()->name()}, {QStringLiteral("_num"), amount(chips)},
            {QStringLiteral("_chips"), SLocals::getInstance().suffix(QStringLiteral("chip"), chips)}});
}

void GroupDuelInvite::setButtonsEnabled(bool on)
{
    assign(buttonsEnabled_, on, this, &GroupDuelInvite::buttonsEnabledChanged);
}

void GroupDuelInvite::invite()
{
    action("GroupDuelInvite.invite", [this] {
        if (!buttonsEnabled_ || !userInfo())
            return;
        play("click");
        // A stake equal to the chips held passes.
        if (bet() > SLobby::getInstance().userInfo().money()) {
            close();
            SPopUps::getInstance().alertAndShop();
            return;
        }
        SPopUpsSmall2::getInstance().removeAll();
        link().addEventListener("requestGame", this, [this](const SocketEvent& e) { onRequestGame(e); });
        const UserInfoKobb& user = *userInfo();
        const QVariantMap held{{"id", user.uid()}, {"name", user.name()}, {"avatarUrl", user.photo()}};
        link().call(QStringLiteral("requestGame"), {user.uid(), bet()}, false, held);
        // Nothing turns the buttons on again: the reply closes the pop-up whether it is good or
        // bad.
        setButtonsEnabled(false);
    });
}

void GroupDuelInvite::onRequestGame(const SocketEvent& reply)
{
    const bool good = !reply.error;
    // Opponent and stake are taken before close(), which removes the listener this reply came
    // through; after it only these copies are used.
    const std::shared_ptr<UserInfoKobb> user = userInfo();
    const int stake = bet();
    close();
    if (!good || !user)
        return;
    // Has to come before addEventListeners(), which closes the waiting pop-up at once if the
    // opponent counts as offline.
    user->setOnline(true);
    auto waiting = std::make_shared<GroupDuelWaiting>();
    waiting->setUserInfo(user);
    waiting->setBet(stake);
    SPopUps::getInstance().push(waiting);
    waiting->addEventListeners();
}

void GroupDuelInvite::onClickClose()
{
    action("GroupDuelInvite.onClickClose", [this] {
        if (buttonsEnabled_)
            close();
    });
}

void GroupDuelInvite::key(int charCode)
{
    action("GroupDuelInvite.key", [this, charCode] {
        if (!buttonsEnabled_)
            return;
        if (charCode == enterKey) {
            invite();
        } else if (charCode == escapeKey) {
            play("clickCancel");
            close();
        }
    });
}

void GroupDuelInvite::close()
{
    if (closed())
        return;
    link().removeEventListener(QStringLiteral("requestGame"), this);
    leave();
}
