/*
 * Carries the shared behaviour of the gift pop-ups: its setters announce each change through
 * fieldsChanged, from which the view reads title, text and picture again. Taps and keys run
 * through action(), which ignores them once closed_ is set. Posting and cancelling both finish in
 * close().
 */
#include "screens/gifts/GiftPopUp.h"

#include "core/AppHost.h"
#include "core/popups/SNotifications.h"
#include "core/popups/SPopUps.h"
#include "core/sounds/SSounds.h"
#include "core/texts/Placeholders.h"
#include "core/texts/SLocals.h"

GiftPopUp::GiftPopUp(QObject* parent)
    : UserInfoPopUp(parent)
{
    connect(&SLocals::getInstance(), &SLocals::change, this, &GiftPopUp::fieldsChanged);
}

void GiftPopUp::setNotificationId(qint32 id)
{
    notificationId_ = id;
    emit fieldsChanged();
}

void GiftPopUp::setProductDescription(const QString& text)
{
    productDescription_ = text;
    emit fieldsChanged();
}

void GiftPopUp::setIconURI(const QString& address)
{
    iconURI_ = address;
    emit fieldsChanged();
}

QString GiftPopUp::picture() const { return webPicture(iconURI_); }

void GiftPopUp::setUserInfo(std::shared_ptr<UserInfo> user)
{
    // The previous player's name must no longer refresh this pop-up; before the first player the
    // connection is empty and this does nothing.
    disconnect(nameWatch_);
    // A user that is not a UserInfoKobb becomes null here, and the texts then get an empty name.
    userInfo_ = std::dynamic_pointer_cast<UserInfoKobb>(std::move(user));
    if (userInfo_)
        nameWatch_ = connect(userInfo_.get(), &UserInfo::nameChanged, this, &GiftPopUp::fieldsChanged);
    emit fieldsChanged();
}

QString GiftPopUp::title() const { return SLocals::getInstance().text(titleKey()); }

QString GiftPopUp::text() const
{
    return fillPlaceholders(SLocals::getInstance().text(textKey()),
        {{QStringLiteral("_gift"), productDescription_},
            {QStringLiteral("_name"), userInfo_ ? userInfo_->name() : QString()}});
}

QString GiftPopUp::postMessage() const
{
    const QString gameName = Hub::running().app().gameName();
    return fillPlaceholders(SLocals::getInstance().text(postKey()),
        {{QStringLiteral("_name"), userInfo_ ? userInfo_->name() : QString()},
            {QStringLiteral("_gift"), productDescription_}, {QStringLiteral("_gameName"), gameName}});
}

void GiftPopUp::wallPost()
{
    // Without a player or a picture nothing is posted, but the pop-up still closes below.
    if (userInfo_ && !iconURI_.isEmpty()) {
        AppHost& app = Hub::running().app();
        const SLocals& texts = SLocals::getInstance();
        const QString description = fillPlaceholders(
            texts.text("wallPostDescription"), {{QStringLiteral("_gameName"), app.gameName()}});
        app.wallPost(postMessage(), SLocals::getPostImage(iconURI_), texts.text("socialPostConfirm"),
            app.appURL(), app.gameName(), description);
    }
    close();
}

void GiftPopUp::onClickClose()
{
    action("GiftPopUp.onClickClose", [this] {
        play("clickCancel");
        close();
    });
}

void GiftPopUp::onClickPost()
{
    action("GiftPopUp.onClickPost", [this] {
        play("click");
        wallPost();
    });
}

void GiftPopUp::key(int charCode)
{
    // Keys go through the click handlers, so they play the same sounds and obey the same closed
    // check.
    if (charCode == escapeKey)
        onClickClose();
    else if (charCode == enterKey)
        onClickPost();
}

void GiftPopUp::close()
{
    // The flag is set before the calls below, so a repeated close() neither confirms the notice
    // nor leaves the queue twice.
    if (std::exchange(closed_, true))
        return;
    // Id 0 is a real notice and is confirmed; the default -1 is not.
    if (notificationId_ >= 0)
        SNotifications::getInstance().confirm(notificationId_);
    SPopUps::getInstance().remove(this);
}

void GiftPopUp::play(const char* clip) { SSounds::getInstance().play(QString::fromLatin1(clip)); }
