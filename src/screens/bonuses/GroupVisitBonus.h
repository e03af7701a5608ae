#pragma once

#include "screens/bonuses/VisitBonusPopUp.h"

/// The ladder with the bonus just paid: it carries the notice, acknowledged as it
/// closes, and a tap on its body or Enter invites friends once the social network has
/// started.
class GroupVisitBonus : public VisitBonusPopUp {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int notificationId READ notificationId WRITE setNotificationId NOTIFY fieldsChanged)
public:
    using VisitBonusPopUp::VisitBonusPopUp;

    QString view() const override { return QStringLiteral("bonuses/GroupVisitBonus.qml"); }
    bool invites() const override { return true; }

    qint32 notificationId() const { return notificationId_; }
    void setNotificationId(qint32 id) { assign(notificationId_, id, this, &VisitBonusPopUp::fieldsChanged); }

    void onClickBody() override;
    void close() override;

private:
    qint32 notificationId_ = -1;
};
