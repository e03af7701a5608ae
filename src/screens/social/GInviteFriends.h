#pragma once

#include "core/popups/PopUp.h"

#include <QtQml/qqmlregistration.h>

class SFriendsToInvite;

/// The invite screen of the full-size layer: the invitable friends with a search field,
/// a tick-all box and the invite button, which sends one invitation of the network to
/// the ticked friends that the search shows. The list and its ticks are
/// SFriendsToInvite's; each opening makes a new screen, gone after its close.
class GInviteFriends : public PopUp {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(SFriendsToInvite* friends READ friends CONSTANT)
    Q_PROPERTY(QString selectedId READ selectedId CONSTANT)
    Q_MOC_INCLUDE("screens/social/SFriendsToInvite.h")
public:
    explicit GInviteFriends(QString selectedId = {}, QObject* parent = nullptr);

    QString view() const override { return QStringLiteral("social/GInviteFriends.qml"); }
    SFriendsToInvite* friends() const;
    /// The friend the opener named; the screen itself reads it nowhere.
    QString selectedId() const { return selectedId_; }

    // Actions of the view.
    /// The view is on the stage: every invitable friend is listed and ticked again.
    Q_INVOKABLE void onAddedToStage();
    /// Each edit of the search field by the player.
    Q_INVOKABLE void search(const QString& text);
    Q_INVOKABLE void tickAll(bool on);
    /// The invite button, or Enter.
    Q_INVOKABLE void invite();
    /// The close button, or Escape.
    Q_INVOKABLE void onClickClose();
    Q_INVOKABLE void key(int charCode);

    /// Empties the full-size layer, once.
    void close() override;

private:
    const QString selectedId_;
    bool closed_ = false;
};
