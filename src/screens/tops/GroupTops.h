#pragma once

#include "core/popups/PopUp.h"
#include "platform/ObservableList.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

class Top;
class TopItem;

/// The leaderboard screen of the full-size layer: a tab for each leaderboard and the
/// rows of the chosen one, each in the look that fits its board and its content. The
/// boards and the choice are the leaderboards service's, so the screen follows every
/// message and a later screen opens on the same tab; the screen itself only knows
/// which row the player last tapped. Each opening makes a new screen.
class GroupTops : public PopUp {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(ListModelBase* acTops READ acTops CONSTANT)
    Q_PROPERTY(Top* selectedTop READ selectedTop NOTIFY selectedTopChanged)
    Q_PROPERTY(int selectedTopId READ selectedTopId NOTIFY selectedTopChanged)
    Q_PROPERTY(int selectedTab READ selectedTab NOTIFY selectedTopChanged)
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectedRowChanged)
    Q_PROPERTY(double ownUid READ ownUid NOTIFY ownUidChanged)
    Q_MOC_INCLUDE("services/tops/Top.h")
public:
    explicit GroupTops(QObject* parent = nullptr);

    QString view() const override { return QStringLiteral("tops/GroupTops.qml"); }

    ListModelBase* acTops() const;
    Top* selectedTop() const;
    /// The id of the chosen board, which decides its rows' looks.
    int selectedTopId() const;
    /// The chosen board's tab, -1 once the board has left the list.
    int selectedTab() const;
    int selectedRow() const { return selectedRow_; }
    double ownUid() const;

    /// The look of a row of the board with this id: the file name of its row component.
    Q_INVOKABLE static QString lookOf(int topId, bool hasPlayer, int money);

    // Taps.
    Q_INVOKABLE void selectTab(int index);
    /// A tap on a row: a new choice clicks and, on the friends board before any social
    /// login, offers the login once.
    Q_INVOKABLE void selectRow(int index);
    /// A tap on a row that shows a player opens the player's profile.
    Q_INVOKABLE void showPlayer(TopItem* row);
    Q_INVOKABLE void onClickClose();

    /// Empties the full-size layer, once.
    void close() override;

signals:
    void selectedTopChanged();
    void selectedRowChanged();
    void ownUidChanged();

private:
    template <class F> void action(const char* where, F&& body);

    int selectedRow_ = -1;
    bool closed_ = false;
};
