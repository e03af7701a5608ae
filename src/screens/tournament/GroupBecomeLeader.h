#pragma once

#include "screens/tournament/TournamentNotice.h"

/// The notice that the player has entered the tournament's first three: their points,
/// the three leaders, the offer to post it, and the way back to the tournament pop-up.
/// It is no server notification and sends nothing.
class GroupBecomeLeader : public TournamentNotice {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using TournamentNotice::TournamentNotice;

    QString view() const override { return QStringLiteral("tournament/GroupBecomeLeader.qml"); }

    QString title() const override;
    QString text() const override;
    QString text2() const override;
    /// The post's message; empty without a tournament.
    QString postMessage() const;

    void onClickOk() override;
    void onClickClose() override;
    void key(int code) override;
    void onClickAvatar(int place) override;

private:
    void post() const;
};
