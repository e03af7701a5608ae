#pragma once

#include "core/Hub.h"
#include "platform/ObservableList.h"
#include "services/tops/Top.h"

#include <QJsonArray>
#include <QObject>

#include <array>
#include <limits>

class STournament;
struct SocketEvent;

/// Every leaderboard the server has sent, in the order of their first message after
/// the friends board, which it makes itself; the board the leaderboard screen shows;
/// and the players of places 1 to 5 of the current tournament's board. The friends
/// board's rows are filled by SFriends, the tournament's own slots by STournament.
class STops : public QObject {
    Q_OBJECT
    Q_PROPERTY(ListModelBase* acTops READ acTopsModel CONSTANT)
    Q_PROPERTY(Top* selectedTop READ selectedTopObject WRITE setSelectedTopObject NOTIFY selectedTopChanged)
    Q_PROPERTY(TopItem* topItemTournament1 READ topItemTournament1 NOTIFY topItemTournamentChanged)
    Q_PROPERTY(TopItem* topItemTournament2 READ topItemTournament2 NOTIFY topItemTournamentChanged)
    Q_PROPERTY(TopItem* topItemTournament3 READ topItemTournament3 NOTIFY topItemTournamentChanged)
    Q_PROPERTY(TopItem* topItemTournament4 READ topItemTournament4 NOTIFY topItemTournamentChanged)
    Q_PROPERTY(TopItem* topItemTournament5 READ topItemTournament5 NOTIFY topItemTournamentChanged)
    TESSELO_SERVICE(STops)
public:
    static constexpr qint32 ELO_TOP_ID = -7;
    static constexpr qint32 TOURNAMENT_LUCKERS_TOP_ID = -4;
    static constexpr qint32 FRIENDS_TOP_ID = std::numeric_limits<qint32>::min();
    /// Rows of every leaderboard.
    static constexpr int LENGTH = 30;
    /// Places of the tournament's board that are followed.
    static constexpr int tournamentRows = 5;

    explicit STops(Hub& hub);

    ObservableList<Top>& acTops() { return acTops_; }
    ListModelBase* acTopsModel() { return &acTops_; }
    std::shared_ptr<Top> getTop(qint32 id) const;
    /// The board of this id, made at the end of the list when there is none.
    std::shared_ptr<Top> push(qint32 id, int rows = LENGTH, bool withoutPlace = false);
    void remove(qint32 id);
    void set(qint32 id, const QJsonArray& rows);
    void update(qint32 id, const QJsonArray& rows);

    const std::shared_ptr<Top>& selectedTop() const { return selectedTop_; }
    Top* selectedTopObject() const { return selectedTop_.get(); }
    void setSelectedTop(std::shared_ptr<Top> top);
    /// From the tab list: only a board of the list can be chosen.
    void setSelectedTopObject(Top* top);

    /// The row of place 1 to 5 of the tournament's board, when it holds a scoring player.
    const std::shared_ptr<TopItem>& topItemTournament(int place) const;
    TopItem* topItemTournament1() const { return topItemTournament(1).get(); }
    TopItem* topItemTournament2() const { return topItemTournament(2).get(); }
    TopItem* topItemTournament3() const { return topItemTournament(3).get(); }
    TopItem* topItemTournament4() const { return topItemTournament(4).get(); }
    TopItem* topItemTournament5() const { return topItemTournament(5).get(); }
    /// Follows the tournament's board after its id or its rows changed.
    void updateTournamentRows();

    /// The tournament's name as the server wrote it.
    static QString tournamentName(const STournament& tournament);

signals:
    void selectedTopChanged();
    void topItemTournamentChanged();

private:
    void onTop(const SocketEvent& message, bool whole);
    void setOrUpdate(qint32 id, const QJsonArray& rows, bool whole);
    void watchTournament(STournament& tournament);

    Hub& hub_;
    ObservableList<Top> acTops_;
    std::shared_ptr<Top> selectedTop_;
    std::array<std::shared_ptr<TopItem>, tournamentRows> tournamentRows_;
};
