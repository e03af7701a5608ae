#pragma once

#include <QObject>
#include <QString>

/// The social-network connector as the core sees it: its prefix for social ids, the
/// access key of a logged-in player, and the start of a login.
class ISoc : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// Prefix of the social ids exchanged with the server ("FB").
    virtual QString name() const = 0;
    /// The network's access token; empty while not logged in.
    virtual QString key() const = 0;
    /// Who referred the player; always empty in this client.
    virtual QString uidReferrer() const { return {}; }
    virtual void login() = 0;
};
