#pragma once

#include "screens/profile/ProfileView.h"

/// The profile as a modal pop-up, for a root screen without a full-size layer: the
/// strips of 6 cells at least, paged by arrows, and no game statistics. It asks for
/// the player once the queue shows it and leaves the queue as it closes.
class GroupUserInfo : public ProfileView {
    Q_OBJECT
    QML_ANONYMOUS
public:
    static constexpr int minimumCells = 6;
    static constexpr int escapeKey = 27;
    /// One cell of a strip and the gap after it, in pixels of the layout.
    static constexpr int cellStep = 74;
    /// Cells that an arrow tap moves a strip by, and that a strip shows at once.
    static constexpr int cellsPerPage = 5;

    using ProfileView::ProfileView;

    QString view() const override { return QStringLiteral("profile/GroupUserInfo.qml"); }

    void shown() override { request(); }

    Q_INVOKABLE void onClickClose();
    Q_INVOKABLE void key(int charCode);
    /// Where an arrow tap moves a strip of that many cells now scrolled to position:
    /// a page back (direction -1) or on (1), in whole cells, within the strip.
    Q_INVOKABLE static int pageTarget(double position, int cells, int direction);
    /// The click of an arrow.
    Q_INVOKABLE void onClickArrow();

protected:
    int stripCells() const override { return minimumCells; }
    bool readsGameStats() const override { return false; }
    bool closesOnEveryGiftChange() const override { return false; }
    bool shopNeedsRecord() const override { return false; }
    void leave() override;
};
