#pragma once

#include "core/Hub.h"
#include "core/records/UserInfoKobb.h"
#include "platform/ObservableList.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// The friends to invite: the social connector's invitable friends, in its order, seen
/// through a name filter. The records are the connector's own, so a tick here is a
/// tick for every holder of them. It owns the filter text and which records it took at
/// the last update; the records and their ticks belong to the connector's list.
class SFriendsToInvite : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(ListModelBase* ac READ acModel CONSTANT)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    TESSELO_SERVICE(SFriendsToInvite)
public:
    explicit SFriendsToInvite(Hub& hub);

    static SFriendsToInvite& gi() { return getInstance(); }

    /// The friends that pass the filter, in the connector's order.
    ObservableList<UserInfoKobb>& ac() { return ac_; }
    ListModelBase* acModel() { return &ac_; }
    QString text() const { return text_; }
    /// The player's search: the filter follows at once.
    void setText(const QString& text);

    /// Takes every invitable friend of the connector anew, each ticked.
    Q_INVOKABLE void update();
    /// Trims the filter text and lists the friends whose name matches it. The text is a
    /// pattern; one that is not a valid pattern is looked for as it stands.
    Q_INVOKABLE void applyFilter();
    /// Ticks or unticks every friend that passes the filter; hidden ones keep theirs.
    Q_INVOKABLE void setSelected(bool on);
    /// The network ids of the ticked friends that pass the filter, joined by ",".
    QString getIDsString() const;

signals:
    void textChanged();

private:
    bool passes(const UserInfoKobb& friendRecord, const QString& needle) const;

    Hub& hub_;
    std::vector<ObservableList<UserInfoKobb>::Ptr> all_;
    ObservableList<UserInfoKobb> ac_;
    QString text_ = QStringLiteral("");
};
