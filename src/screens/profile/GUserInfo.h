#pragma once

#include "screens/profile/ProfileView.h"

/// The profile of one player on the root screen's full-size layer: statistics, the
/// strips of 30 cells at least, and the way to invite friends. It closes by emptying
/// the whole layer, which also closes whatever lay beneath it there.
class GUserInfo : public ProfileView {
    Q_OBJECT
    QML_ANONYMOUS
public:
    static constexpr int minimumCells = 30;

    using ProfileView::ProfileView;

    QString view() const override { return QStringLiteral("profile/GUserInfo.qml"); }

    /// Put on the layer: asks for the shown player.
    void addedToStage() { request(); }

    Q_INVOKABLE void onClickClose();
    Q_INVOKABLE void onClickInviteFriends();

protected:
    int stripCells() const override { return minimumCells; }
    bool readsGameStats() const override { return true; }
    bool closesOnEveryGiftChange() const override { return true; }
    bool shopNeedsRecord() const override { return true; }
    void leave() override;
};
