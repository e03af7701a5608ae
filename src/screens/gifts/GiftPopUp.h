#pragma once

#include "core/popups/UserInfoPopUp.h"
#include "core/records/UserInfoKobb.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

/// What the two gift pop-ups share: the gift's name and picture, the other player,
/// the notice it announces, the title and text with their placeholders filled, the
/// wall post, the keys, and a close that acknowledges the notice and leaves the modal
/// queue once. Each pop-up owns its texts and what a tap on the other player does.
class GiftPopUp : public UserInfoPopUp {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int notificationId READ notificationId WRITE setNotificationId NOTIFY fieldsChanged)
    Q_PROPERTY(
        QString productDescription READ productDescription WRITE setProductDescription NOTIFY fieldsChanged)
    Q_PROPERTY(QString iconURI READ iconURI WRITE setIconURI NOTIFY fieldsChanged)
    Q_PROPERTY(QString picture READ picture NOTIFY fieldsChanged)
    Q_PROPERTY(UserInfoKobb* userInfo READ userInfoObject NOTIFY fieldsChanged)
    Q_PROPERTY(QString title READ title NOTIFY fieldsChanged)
    Q_PROPERTY(QString text READ text NOTIFY fieldsChanged)
public:
    static constexpr int enterKey = 13;
    static constexpr int escapeKey = 27;

    explicit GiftPopUp(QObject* parent = nullptr);

    /// -1 when it announces no notice.
    qint32 notificationId() const { return notificationId_; }
    void setNotificationId(qint32 id);
    /// The gift's name, already in the player's language.
    const QString& productDescription() const { return productDescription_; }
    void setProductDescription(const QString& text);
    /// The gift's picture as received, which may carry the wall post's after a "?".
    const QString& iconURI() const { return iconURI_; }
    void setIconURI(const QString& address);
    /// What the view may load of iconURI: a web address, or nothing.
    QString picture() const;
    const std::shared_ptr<UserInfoKobb>& userInfo() const { return userInfo_; }
    UserInfoKobb* userInfoObject() const { return userInfo_.get(); }
    void setUserInfo(std::shared_ptr<UserInfo> user) override;
    bool closed() const { return closed_; }

    QString title() const;
    QString text() const;
    /// The wall post's message, placeholders filled.
    QString postMessage() const;

    Q_INVOKABLE void onClickClose();
    Q_INVOKABLE void onClickPost();
    Q_INVOKABLE void key(int charCode);
    /// A tap on the other player's picture.
    Q_INVOKABLE virtual void onClickAvatar() = 0;

    /// Acknowledges the notice, when there is one, and leaves the queue; once.
    void close() override;

signals:
    void fieldsChanged();

protected:
    virtual const char* titleKey() const = 0;
    virtual const char* textKey() const = 0;
    virtual const char* postKey() const = 0;
    /// A tap or key, unless closed; an exception is logged where it was entered.
    template <class F> void action(const char* where, F&& body);
    static void play(const char* clip);

private:
    /// Posts the gift when there is a player and a picture; closes in every case.
    void wallPost();

    qint32 notificationId_ = -1;
    QString productDescription_;
    QString iconURI_;
    std::shared_ptr<UserInfoKobb> userInfo_;
    QMetaObject::Connection nameWatch_;
    bool closed_ = false;
};

#include "core/Hub.h"

template <class F> void GiftPopUp::action(const char* where, F&& body)
{
    if (!closed_)
        guarded(Hub::running().clock(), where, std::forward<F>(body));
}
