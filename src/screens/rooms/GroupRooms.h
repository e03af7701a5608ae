#pragma once

#include "core/popups/PopUp.h"
#include "platform/Clock.h"
#include "platform/ObservableList.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

class HallData;
class MessageBox;

/// The rooms pop-up: the hall tabs, the table list of the hall the player is in and
/// the button that creates or leaves the own table. It sends the player's choices and
/// leaves every reply to the halls and tables services, whose lists it shows. Its own
/// rules are which row each entry gets, what a tap means in each hall and table state,
/// the dialogs for which it closes and comes back as a new pop-up, and whether closing
/// it gives up the waiting own table and the tournament. A new one is made each time
/// the rooms open; once closed it reacts to nothing.
class GroupRooms : public PopUp {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(ListModelBase* halls READ halls CONSTANT)
    Q_PROPERTY(ListModelBase* tables READ tables CONSTANT)
    Q_PROPERTY(int hallsSelectedIndex READ hallsSelectedIndex NOTIFY hallsSelectedIndexChanged)
    Q_PROPERTY(int tablesSelectedIndex READ tablesSelectedIndex NOTIFY tablesSelectedIndexChanged)
    Q_PROPERTY(int hallState READ hallState NOTIFY statesChanged)
    Q_PROPERTY(int tableState READ tableState NOTIFY statesChanged)
    Q_PROPERTY(QString actionTextKey READ actionTextKey NOTIFY statesChanged)
    Q_PROPERTY(bool actionEnabled READ actionEnabled NOTIFY statesChanged)
    Q_PROPERTY(int stake READ stake NOTIFY stakeChanged)
    Q_PROPERTY(int money READ money NOTIFY moneyChanged)
public:
    /// How long after a table list a tap on a table sends nothing: the row under the
    /// finger may just have changed.
    static constexpr auto joinGuard = 10ms;
    static constexpr int enterKey = 13;
    static constexpr int escapeKey = 27;
    static inline const QString iconQuestion = QStringLiteral("MCIconQuestion");

    explicit GroupRooms(QObject* parent = nullptr);
    ~GroupRooms() override;

    QString view() const override { return QStringLiteral("rooms/GroupRooms.qml"); }

    ListModelBase* halls() const;
    ListModelBase* tables() const;
    /// The tab and the row chosen last; -1 for none.
    int hallsSelectedIndex() const { return hallsSelectedIndex_; }
    int tablesSelectedIndex() const { return tablesSelectedIndex_; }
    int hallState() const;
    int tableState() const;
    /// The text key of the action button's label, which follows the table state.
    QString actionTextKey() const;
    bool actionEnabled() const;
    /// The stake of the hall the player is in, 0 for none; the own chips.
    int stake() const;
    int money() const;
    bool stayOnTable() const { return stayOnTable_; }
    bool closed() const { return closed_; }

    /// The row for an entry of the table list: "ItemRendererLeaveTable" for the own
    /// table, "ItemRendererJoinTable" for another player's, and the invitation and
    /// creation rows for the markers.
    Q_INVOKABLE QString tablesItemRendererFunction(QObject* entry) const;

    // Taps and keys.
    Q_INVOKABLE void selectHall(int index);
    Q_INVOKABLE void selectTable(int index);
    Q_INVOKABLE void onClickAction();
    Q_INVOKABLE void onClickClose();
    Q_INVOKABLE void key(int charCode);

    void shown() override;
    /// Leaves the waiting own table and the tournament unless the pop-up closes to keep
    /// them, then takes it off the queue. Only the first close does anything.
    void close() override;

signals:
    void hallsSelectedIndexChanged();
    void tablesSelectedIndexChanged();
    void statesChanged();
    void stakeChanged();
    void moneyChanged();

private:
    void setHallsSelectedIndex(int index);
    void setTablesSelectedIndex(int index);
    /// The tabs show the hall the player is in, or none.
    void showSelectedHall();
    /// Closes the pop-up keeping the own table and the tournament; nothing once closed.
    void closeKeepingTable();
    void tapOtherTable(double uid);
    bool joinGuarded() const;

    // The dialogs outlive the pop-up that opened them: they hold none of it.
    static void askLeaveForHall(const std::shared_ptr<HallData>& hall);
    static void askLeaveForTable();
    static void askAllIn(const std::shared_ptr<HallData>& hall);
    static std::shared_ptr<MessageBox> question(const QString& text, const QString& icon, bool withCancel);

    template <class F> void action(const char* where, F&& body);

    /// Until when a tap on another player's table sends nothing.
    Clock::Ms joinGuardEnd_{0};
    int hallsSelectedIndex_ = -1;
    int tablesSelectedIndex_ = -1;
    bool stayOnTable_ = false;
    bool closed_ = false;
};
