#pragma once

#include "core/popups/MessageBox.h"

#include <QtQml/qqmlregistration.h>

/// The prompt to connect to the social network, a box of the modal queue: OK (or
/// Enter) starts the social login, Cancel, the close button and Escape only close it.
/// Its title and text default to the friends-leaderboard ones; openers may give their
/// own. It owns nothing beyond its texts; the login is the root screen's.
class GPopUpLoginToFB : public GroupPopUp {
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit GPopUpLoginToFB(QObject* parent = nullptr);

    QString view() const override { return QStringLiteral("social/GPopUpLoginToFB.qml"); }

    /// Pushes a new prompt with these texts, unless one is waiting or showing already;
    /// true when it pushed one. Empty texts keep the defaults.
    static bool pushUnlessQueued(const QString& title = {}, const QString& text = {});
};
