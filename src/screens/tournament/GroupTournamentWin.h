#pragma once

#include "screens/tournament/TournamentNotice.h"

/// The notice that the player won chips in a tournament: the tournament, the place,
/// the field beaten and the win, with the offer to post it. It acknowledges its
/// notification when it closes, however it closes.
class GroupTournamentWin : public TournamentNotice {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int notificationId MEMBER notificationId NOTIFY textsChanged)
    Q_PROPERTY(QString tournamentName MEMBER tournamentName NOTIFY textsChanged)
    Q_PROPERTY(int place MEMBER place NOTIFY textsChanged)
    Q_PROPERTY(int participantCount MEMBER participantCount NOTIFY textsChanged)
    Q_PROPERTY(int money MEMBER money NOTIFY textsChanged)
public:
    using TournamentNotice::TournamentNotice;

    QString view() const override { return QStringLiteral("tournament/GroupTournamentWin.qml"); }

    // The notice's data, which the tournament service sets by name.
    qint32 notificationId = 0;
    QString tournamentName;
    qint32 place = 0;
    qint32 participantCount = 0;
    qint32 money = 0;

    QString title() const override;
    QString text() const override;
    QString text2() const override;
    /// The post's message.
    QString postMessage() const;

    /// The win sounds as the pop-up comes on screen, unless effects are off.
    void shown() override;
    void onClickOk() override;
    void key(int code) override;
    void close() override;

private:
    Values values(qint32 beaten) const;
};
