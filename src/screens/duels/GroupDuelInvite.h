#pragma once

#include "screens/duels/DuelPopUp.h"

#include <QStringList>
#include <QVariantList>

struct SocketEvent;

/// The challenge of one player: the stake chosen on a stepper, the check of the own
/// chips, and the challenge sent with the player's id, name and picture held for the
/// reply. Whatever the reply, it closes; a good one hands over to the waiting pop-up.
/// The note on a refused challenge is the duel service's.
class GroupDuelInvite : public DuelPopUp {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantList acBets READ acBetsList CONSTANT)
    Q_PROPERTY(QStringList acBetsLabels READ acBetsLabels CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool buttonsEnabled READ buttonsEnabled NOTIFY buttonsEnabledChanged)
    Q_PROPERTY(bool opponentChipsKnown READ opponentChipsKnown NOTIFY userInfoChanged)
    Q_PROPERTY(QString opponentChips READ opponentChips NOTIFY opponentChipsChanged)
public:
    /// 1 to 5 times 100, 1,000, 10,000 and 100,000, then 1,000,000.
    static const std::vector<int>& acBets();

    explicit GroupDuelInvite(QObject* parent = nullptr);
    ~GroupDuelInvite() override;

    QString view() const override { return QStringLiteral("duels/GroupDuelInvite.qml"); }
    const char* titleKey() const override { return "popUpDuelInviteTitle"; }
    const char* textKey() const override { return "popUpDuelInviteText"; }

    QVariantList acBetsList() const;
    /// The stakes as the stepper shows them: 100 to 500, then 1K to 500K, and 1M.
    QStringList acBetsLabels() const;
    int selectedIndex() const { return selectedIndex_; }
    /// Kept within the stakes.
    void setSelectedIndex(int index);
    int bet() const override;
    /// False from the sending of the challenge until its reply.
    bool buttonsEnabled() const { return buttonsEnabled_; }
    /// A record made from a message carries no chips: its line is left out.
    bool opponentChipsKnown() const;
    /// "_name has _num _chips", empty while the chips are not known.
    QString opponentChips() const;

    Q_INVOKABLE void invite();
    Q_INVOKABLE void onClickClose();
    Q_INVOKABLE void key(int charCode) override;

    /// Ends the wait for the reply and leaves the queue.
    void close() override;

signals:
    void selectedIndexChanged();
    void buttonsEnabledChanged();
    void opponentChipsChanged();

private:
    void onRequestGame(const SocketEvent& reply);
    void setButtonsEnabled(bool on);

    QMetaObject::Connection moneyWatch_;
    int selectedIndex_ = 0;
    bool buttonsEnabled_ = true;
};
