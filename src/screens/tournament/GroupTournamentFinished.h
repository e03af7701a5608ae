#pragma once

#include "screens/tournament/TournamentNotice.h"

/// The notice that a tournament is over for the player: the tournament, the place and
/// the field beaten, the tournament's first three, and the offer to post it. It
/// acknowledges its notification when it closes, however it closes.
class GroupTournamentFinished : public TournamentNotice {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int notificationId MEMBER notificationId NOTIFY textsChanged)
    Q_PROPERTY(QString tournamentName MEMBER tournamentName NOTIFY textsChanged)
    Q_PROPERTY(int place MEMBER place NOTIFY textsChanged)
    Q_PROPERTY(int participantCount MEMBER participantCount NOTIFY textsChanged)
public:
    using TournamentNotice::TournamentNotice;

    QString view() const override { return QStringLiteral("tournament/GroupTournamentFinished.qml"); }

    // The notice's data, which the tournament service sets by name.
    qint32 notificationId = 0;
    QString tournamentName;
    qint32 place = 0;
    qint32 participantCount = 0;

    QString title() const override;
    QString text() const override;
    /// The post's message.
    QString postMessage() const;

    void onClickOk() override;
    void key(int code) override;
    void close() override;

private:
    Values values(qint32 beaten) const;
};
