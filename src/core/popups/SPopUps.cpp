/*
 * Puts modal pop-ups on screen and builds the standard message boxes. The base queue picks the
 * pop-up and calls presented, which scales it, centres it and follows its size until leaving cuts
 * that link. The box builders end in dialog, which fills a MessageBox and pushes it; the shop
 * boxes only emit shopRequested on OK. Storing keeps just the class of a pop-up, not the object.
 */
#include "core/popups/SPopUps.h"

#include "core/AppHost.h"
#include "core/global/SGlobal.h"
#include "core/link/SSocketHTTP.h"
#include "core/popups/SPopUpsSmall.h"
#include "core/records/SLobby.h"
#include "core/sounds/SSounds.h"
#include "core/texts/SLocals.h"

SPopUps::SPopUps(Hub& hub)
    : PopUpQueue(hub, nextAfterPush, nextAfterRemoval)
{ }

// Cut before the base part is destroyed: the slot calls a method of this class, and others may
// still hold the pop-up.
SPopUps::~SPopUps() { disconnect(followSize_); }

void SPopUps::presented(PopUp& popUp)
{
    if (popUp.visible())
        SSounds::getInstance().play(QStringLiteral("popUp"));
    // Set before centring, so that overridePosition, which centring calls, already reads the new
    // scale.
    popUp.setScale(SGlobal::getInstance().scale() * mobileFactor(popUp));
    centerPopUp(popUp);
    PopUp* followed = &popUp;
    // A new pop-up has width 0, so the centring above does nothing until its view reports a size;
    // this connection then places it. The pointer is bare on purpose: a shared one, stored in a
    // connection of the pop-up itself, would keep it alive.
    followSize_ = connect(&popUp, &PopUp::resized, this, [this, followed] { centerPopUp(*followed); });
    popUp.shown();
    emit added();
    // A toast shown as a pop-up of its own queue would now lie under this one.
    SPopUpsSmall::getInstance().renew();
    SPopUpsSmall2::getInstance().renew();
}

void SPopUps::leaving(const std::shared_ptr<PopUp>&) { disconnect(followSize_); }

double SPopUps::mobileFactor(const PopUp& popUp) const
{
    if (!hub_.app().isMobile())
        return 1;
    const CC& cc = CC::getInstance();
    // The two class factors win over the pop-up's own mobileFactor(). On a phone with a global
    // scale of 2, the rooms show at 2 * 1.27 = 2.54.
    if (cc.GroupRooms.isInstance(&popUp))
        return roomsMobileFactor;
    if (cc.GroupVisitBonus.isInstance(&popUp))
        return visitBonusMobileFactor;
    return popUp.mobileFactor();
}

void SPopUps::centerPopUp(PopUp& popUp)
{
    if (popUp.width() <= minCentredWidth)
        return;
    const double s = SGlobal::getInstance().scale() * mobileFactor(popUp);
    const QSize screen = hub_.platform().device().screenSize();
    // The size is in unscaled units, the place in screen units: 200 x 100 at scale 2 on an 800 x
    // 600 screen lands at x = 400 - 200 = 200, y = 300 - 100 = 200.
    popUp.setPosition(
        screen.width() / 2.0 - popUp.width() * s / 2, screen.height() / 2.0 - popUp.height() * s / 2);
    // Has to follow each centring, since setPosition overwrites an earlier correction.
    popUp.overridePosition();
}

std::shared_ptr<MessageBox> SPopUps::dialog(const PopUpClass& cls, const QString& text, DialogOptions options)
{
    // Until the lobby has filled the registry, the lobby's box stands in.
    std::shared_ptr<PopUp> made = cls ? cls.make() : nullptr;
    // Null both when the class made nothing and when what it made is no MessageBox; the fallback
    // covers both.
    auto box = std::dynamic_pointer_cast<MessageBox>(made);
    if (!box)
        box = std::make_shared<GroupPopUp>();
    SLocals& texts = SLocals::getInstance();
    if (!options.imageLeft.isEmpty())
        box->setImageLeft(options.imageLeft);
    box->setTitle(options.title.isEmpty() ? texts.text("popUpAlertTitle") : options.title);
    box->setText(text);
    box->setLabelOk(options.labelOk.isEmpty() ? texts.text("buttonOk") : options.labelOk);
    box->setNotificationId(options.notificationId);
    box->setLabelCancel(options.labelCancel);
    if (options.onOk)
        box->setOnOk(std::move(options.onOk));
    if (options.onCancel)
        box->setOnCancel(std::move(options.onCancel));
    if (options.closeTime > 0)
        box->setCloseTime(options.closeTime);
    // The box is shown in a later clock step, so callers can still adjust what is returned, as
    // error does with the font size and tournamentTimeOver with its close handler.
    push(box);
    return box;
}

std::shared_ptr<MessageBox> SPopUps::error(const QString& text, const QString& icon)
{
    SLocals& texts = SLocals::getInstance();
    DialogOptions options;
    options.title = texts.text("popUpErrorTitle");
    options.imageLeft = icon.isEmpty() ? CC::getInstance().McIconError : icon;
    auto box = dialog(CC::getInstance().GroupPopUp, text, std::move(options));
    box->setFontSize(errorFontSize);
    return box;
}

// text is a key for SLocals, not the wording itself; tab is passed on unchanged with
// shopRequested.
std::shared_ptr<MessageBox> SPopUps::alertShop(
    const char* text, const QString& icon, int tab, MessageBox::Callback onCancel)
{
    SLocals& texts = SLocals::getInstance();
    DialogOptions options;
    options.labelOk = texts.text("buttonShop");
    options.imageLeft = icon;
    options.onOk = [this, tab] { emit shopRequested(tab); };
    options.onCancel = std::move(onCancel);
    return dialog(CC::getInstance().GroupPopUp, texts.text(text), std::move(options));
}

std::shared_ptr<MessageBox> SPopUps::alertAndShop(MessageBox::Callback onCancel)
{
    return alertShop("popUpNotEnoughtMoney", CC::getInstance().MCIconMoney, 0, std::move(onCancel));
}

std::shared_ptr<MessageBox> SPopUps::alertVIPAndShop(MessageBox::Callback onCancel)
{
    return alertShop("popUpNotVIP", CC::getInstance().MCIconVIP, 1, std::move(onCancel));
}

std::shared_ptr<MessageBox> SPopUps::tournamentTimeOver()
{
    SLocals& texts = SLocals::getInstance();
    const QString text = texts.text("popUpTournamentTimeOverText");
    DialogOptions options;
    options.title = text;
    options.labelOk = texts.text("buttonLeaveTable");
    options.imageLeft = CC::getInstance().MCIconTournamentWin;
    auto box = dialog(CC::getInstance().GroupPopUp, text, std::move(options));
    box->setOnClose([] { SGlobal::getInstance().setState(SGlobal::LOBBY); });
    return box;
}

void SPopUps::pushGroupRooms()
{
    if (!SSocketHTTP::getInstance().connectedAndAuth())
        return;
    if (SLobby::getInstance().tournamentEntered())
        SSocketHTTP::getInstance().call(QStringLiteral("leaveTournament"));
    const PopUpClass& rooms = CC::getInstance().GroupRooms;
    if (rooms)
        push(rooms.make());
}

void SPopUps::storeCurrentPopUp() { storedClass_ = selectedItem() ? selectedItem()->metaObject() : nullptr; }

void SPopUps::restoreStoredPopUp()
{
    if (!storedClass_)
        return;
    const PopUpClass& rooms = CC::getInstance().GroupRooms;
    // inherits also accepts the class itself, so the rooms and any subclass of them reopen here;
    // other classes are left to the application.
    if (rooms && storedClass_->inherits(rooms.meta))
        pushGroupRooms();
    else
        hub_.app().restoreStoredPopUp();
    // Cleared last, so that selectedItemStoredClass() still answers while the application
    // restores.
    storedClass_ = nullptr;
}
