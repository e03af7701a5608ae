#pragma once

#include "screens/tournament/TournamentNotice.h"

/// The notice that the player has dropped out of the tournament's first three: their
/// place and points, the three leaders, and the way back to the tournament pop-up. It
/// is no server notification and sends nothing; the Enter key does nothing here.
class GroupNotLeader : public TournamentNotice {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using TournamentNotice::TournamentNotice;

    QString view() const override { return QStringLiteral("tournament/GroupNotLeader.qml"); }

    QString title() const override;
    QString text() const override;
    QString text2() const override;
    QString text3() const override;

    void onClickOk() override;
    void onClickClose() override;
    void key(int code) override;
};
