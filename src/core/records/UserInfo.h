/*
 * Holds a player's identity as observable properties: each setter passes its member, the new value
 * and the matching signal to assign. Whether the player is a guest is worked out from uid and
 * socId on each call, so there is no separate flag to keep in step when either changes.
 */
#pragma once

#include "platform/Observable.h"

#include <QObject>
#include <QString>

/// Who a player is: server id, name, picture and social id. socId is kept without
/// the connector's prefix; an empty one marks a guest.
class UserInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(double uid READ uid WRITE setUid NOTIFY uidChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString photo READ photo WRITE setPhoto NOTIFY photoChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(QString socId READ socId WRITE setSocId NOTIFY socIdChanged)
public:
    explicit UserInfo(
        double uid = 0, const QString& name = {}, const QString& photo = {}, const QString& socId = {});

    double uid() const { return uid_; }
    void setUid(double v) { assign(uid_, v, this, &UserInfo::uidChanged); }
    const QString& name() const { return name_; }
    void setName(const QString& v) { assign(name_, v, this, &UserInfo::nameChanged); }
    const QString& photo() const { return photo_; }
    void setPhoto(const QString& v) { assign(photo_, v, this, &UserInfo::photoChanged); }
    bool selected() const { return selected_; }
    void setSelected(bool v) { assign(selected_, v, this, &UserInfo::selectedChanged); }
    const QString& socId() const { return socId_; }
    void setSocId(const QString& v) { assign(socId_, v, this, &UserInfo::socIdChanged); }

    /// The id that lookups compare.
    double id() const { return uid_; }
    // Both conditions count: uid 1207 with an empty socId is a guest, but uid 0 with an empty
    // socId is not, as that record has no server id.
    bool isGuest() const { return uid_ > 0 && socId_.isEmpty(); }

signals:
    void uidChanged();
    void nameChanged();
    void photoChanged();
    void selectedChanged();
    void socIdChanged();

private:
    // A double holds whole ids exactly up to 2^53, well past the range of a 32-bit int.
    double uid_ = 0;
    QString name_;
    QString photo_;
    bool selected_ = false;
    QString socId_;
};
