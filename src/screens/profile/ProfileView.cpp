/*
 * Turns one server reply into what a profile displays, and its taps into posts, pop-ups, the shop
 * or a duel. request() subscribes and asks, onUserInfo() picks out the matching reply, fills the
 * fields and both strips, and then emits filled, which also refreshes the labels. Taps run through
 * action(), which ignores them once closed_ is set. close() sets that flag, drops a pending
 * subscription and hands over to the variant's leave().
 */
#include "screens/profile/ProfileView.h"

#include "core/AppHost.h"
#include "core/global/SGlobal.h"
#include "core/link/SSocketHTTP.h"
#include "core/popups/SPopUps.h"
#include "core/records/SLobby.h"
#include "core/records/UserInfoKobb.h"
#include "core/registry/CC.h"
#include "core/social/ISoc.h"
#include "core/social/SSocials.h"
#include "core/sounds/SSounds.h"
#include "core/texts/Placeholders.h"
#include "core/texts/SLocals.h"
#include "screens/duels/GroupDuelInvite.h"
#include "services/economy/Achievement.h"
#include "services/economy/Gift.h"
#include "services/economy/SProducts.h"

#include <QLocale>

namespace {

// Serves as the server method and as the event name, so the call, the subscription and both
// removals must keep using the same value.
const QString replyName = QStringLiteral("getUserInfo");

/// The text of a key with its value in the place of the first token it holds; the
/// built-in texts and the language files name the same value differently.
QString withValue(const char* key, std::initializer_list<const char*> tokens, const QString& value)
{
    QString text = SLocals::getInstance().text(key);
    for (const char* token : tokens) {
        const QString name = QString::fromLatin1(token);
        if (text.contains(name)) {
            text = fillPlaceholders(text, {{name, value}});
            break;
        }
    }
    return text;
}

QString gameNamed(const char* key)
{
    QString text = SLocals::getInstance().text(key);
    text = fillPlaceholders(text, {{QStringLiteral("_gameName"), Hub::running().app().gameName()}});
    return text;
}

// The server sends such texts as JSON; when getFromJSON yields no value, the result is an empty
// string rather than the raw JSON.
QString inLanguage(const QString& serverText)
{
    return SLocals::getInstance().getFromJSON(serverText).value_or(QString());
}

} // namespace

ProfileView::ProfileView(QObject* parent)
    : UserInfoPopUp(parent)
{
    // Stays hidden until onUserInfo() has filled it, so the initial zeros are not seen.
    setVisible(false);
    connect(&SLocals::getInstance(), &SLocals::change, this, &ProfileView::labelsChanged);
    // The labels depend on both the language and the reply but notify through labelsChanged alone,
    // so both sources are forwarded to it. The getters build their text afresh on each read.
    connect(this, &ProfileView::filled, this, &ProfileView::labelsChanged);
}

ProfileView::~ProfileView() = default;

void ProfileView::play(const char* clip) { SSounds::getInstance().play(QString::fromLatin1(clip)); }

void ProfileView::setUserInfo(std::shared_ptr<UserInfo> user)
{
    // A record that is already a UserInfoKobb is shared with the caller, so the reply's data shows
    // up there too; another kind is converted with just its id, name, photo and socId. Null clears
    // the record.
    auto full = std::dynamic_pointer_cast<UserInfoKobb>(user);
    if (!full && user)
        full = std::make_shared<UserInfoKobb>(user->uid(), user->name(), user->photo(), user->socId());
    // Compares pointers, not players: a converted record is a new object each time and therefore
    // counts as a change.
    if (full == userInfo_)
        return;
    userInfo_ = std::move(full);
    emit userInfoChanged();
}

bool ProfileView::own() const
{
    return userInfo_ && userInfo_->uid() == SLobby::getInstance().userInfo().uid();
}

void ProfileView::request()
{
    // One request for the whole life of the profile, however often it is shown.
    if (!userInfo_ || asked_ || closed_)
        return;
    asked_ = true;
    waiting_ = true;
    // Kept apart from the record, because replies are matched against the id that was asked for.
    requestedUid_ = userInfo_->uid();
    SSocketHTTP& server = link();
    // Subscribed before the call goes out, so that the reply finds its listener.
    server.addEventListener(replyName, this, [this](const SocketEvent& reply) { onUserInfo(reply); });
    server.call(replyName, QJsonArray{requestedUid_});
}

void ProfileView::onUserInfo(const SocketEvent& reply)
{
    using namespace payload;
    // Every subscriber hears every reply: ours is the one that asked for our player.
    if (!reply.call || toReal(at(QJsonValue(reply.call->params), 0)) != requestedUid_)
        return;
    // Cleared before a possible close() below, which would otherwise try to end the wait a second
    // time.
    waiting_ = false;
    link().removeEventListener(replyName, this);
    if (reply.error) {
        close();
        return;
    }
    const QJsonValue result = reply.result.value_or(QJsonValue());
    // A variant that skips these keeps 0 wins of 1 game, which gives 0 per cent.
    if (readsGameStats()) {
        wins_ = toInt32(field(result, "wins"));
        games_ = toInt32(field(result, "games"));
        winsInRow_ = toInt32(field(result, "winsInRow"));
    }
    fillAchievements(field(result, "achievements"));
    fillGifts(field(result, "gifts"));
    userInfo_->setObj(result);
    chips_ = toReal(field(result, "money"));
    elo_ = toInt32(field(result, "elo"));
    registeredSince_ = toText(field(result, "registrationTime"));
    lastPlayTime_ = toText(field(result, "lastPlayTime"));
    vip_ = truthy(field(result, "vip"));
    // Emitted after the last field is set, because bindings reread the values at this point; the
    // sound and the showing follow once the content is complete.
    emit filled();
    play("popUp");
    setVisible(true);
}

// The count covers the achievements received, not the padding: 4 of them in a strip of at least 6
// give 4 achievements, 2 empty cells and a label saying 4. A value that is not an array counts as
// none.
void ProfileView::fillAchievements(const QJsonValue& list)
{
    std::vector<ObservableList<QObject>::Ptr> cells;
    achievements_ = 0;
    if (list.isArray()) {
        achievements_ = payload::size(list);
        for (int i = 0; i < achievements_; ++i)
            cells.push_back(std::make_shared<Achievement>(payload::at(list, i)));
    }
    while (int(cells.size()) < stripCells())
        cells.push_back(std::make_shared<EmptyCell>());
    acAchievements_.replaceAll(std::move(cells));
}

// With a minimum of 6, 4 gifts are followed by 2 make-gift cells, while 6 gifts get one in front
// and one behind, 8 cells in total. The front cell shifts the gifts by one, so a selected index
// refers to the strip's cells and not to the server's list.
void ProfileView::fillGifts(const QJsonValue& list)
{
    std::vector<ObservableList<QObject>::Ptr> cells;
    gifts_ = 0;
    if (list.isArray()) {
        const int count = payload::size(list);
        // A full strip starts with a make-gift cell, so that one stands at each end.
        if (count >= stripCells())
            cells.push_back(std::make_shared<EmptyCell>());
        for (int i = 0; i < count; ++i)
            cells.push_back(std::make_shared<Gift>(payload::at(list, i)));
        gifts_ = count;
    }
    while (int(cells.size()) < stripCells())
        cells.push_back(std::make_shared<EmptyCell>());
    // Reached with a gift last when the strip was long enough to need no padding. The cells cannot
    // be empty here, since both variants ask for a positive minimum.
    if (qobject_cast<Gift*>(cells.back().get()))
        cells.push_back(std::make_shared<EmptyCell>());
    acGifts_.replaceAll(std::move(cells));
}

int ProfileView::winPercentage() const
{
    if (games_ <= 0)
        return 0;
    // The factor 100.0 makes the division a floating-point one before rounding: 1 win in 3 games
    // gives 33, and 2 in 3 give 67.
    return qRound(100.0 * wins_ / games_);
}

QString ProfileView::chipsText() const
{
    // Grouped by thousands, in the same form whatever the device's language.
    QLocale grouped = QLocale::c();
    // The C locale leaves out group separators by default; clearing its options brings them back,
    // so 1234567 reads 1,234,567. The cast drops a fraction.
    grouped.setNumberOptions({});
    return grouped.toString(qint64(chips_));
}

QString ProfileView::labelWon() const
{
    return withValue("popUpUserInfoLabelWon", {"_wins", "_num"}, QString::number(wins_));
}

QString ProfileView::labelWins() const
{
    return withValue("popUpUserInfoLabelWins", {"_wins", "_num"}, QString::number(winPercentage()));
}

QString ProfileView::labelWinsInRow() const
{
    return withValue("popUpUserInfoLabelWinsInRow", {"_wins", "_num"}, QString::number(winsInRow_));
}

QString ProfileView::labelRegisteredSince() const
{
    return withValue("popUpUserInfoLabelRegisteredSince", {"_time", "_date"}, registeredSince_);
}

QString ProfileView::labelLastPlayTime() const
{
    return withValue("popUpUserInfoLabelLastPlayTime", {"_time", "_date"}, lastPlayTime_);
}

QString ProfileView::labelAchievements() const
{
    return withValue("popUpUserInfoLabelAchievements", {"_num"}, QString::number(achievements_));
}

QString ProfileView::labelGifts() const
{
    return withValue("popUpUserInfoLabelGifts", {"_num"}, QString::number(gifts_));
}

// The cell's type alone picks the component, so padding, and a null item too, gets the empty one.
QString ProfileView::achievementsItemRenderer(QObject* item)
{
    return qobject_cast<Achievement*>(item) ? QStringLiteral("ItemRendererUserInfoAchievement")
                                            : QStringLiteral("ItemRendererAchievementEmpty");
}

QString ProfileView::giftsItemRenderer(QObject* item)
{
    return qobject_cast<Gift*>(item) ? QStringLiteral("ItemRendererUserInfoListGifts")
                                     : QStringLiteral("ItemRendererMakeGift");
}

// Takes just the part before the first question mark; postAchievement() cuts its message and
// confirmation from the rest of the same description. A gift's description is shown whole.
QString ProfileView::achievementTitle(QObject* item)
{
    const auto* achievement = qobject_cast<Achievement*>(item);
    return achievement ? SLocals::getStringBeforeFirstQuestion(inLanguage(achievement->description()))
                       : QString();
}

QString ProfileView::giftTitle(QObject* item)
{
    const auto* gift = qobject_cast<Gift*>(item);
    return gift ? inLanguage(gift->description()) : QString();
}

QString ProfileView::cellPicture(QObject* item)
{
    if (const auto* achievement = qobject_cast<Achievement*>(item))
        return webPicture(achievement->iconURI());
    if (const auto* gift = qobject_cast<Gift*>(item))
        return webPicture(gift->iconURI());
    return {};
}

void ProfileView::onClickAvatar()
{
    // Both variants pass this same name to guarded(), so it does not tell which of them was
    // tapped.
    action("GUserInfo.onClickAvatar", [this] {
        if (!userInfo_)
            return;
        ISoc& social = SSocials::getInstance();
        const QString page = social.getURL(userInfo_->socId());
        // Without a page the tap stays silent, as the click is played only when something opens.
        if (page.isEmpty())
            return;
        play("click");
        social.toURL(page);
    });
}

void ProfileView::selectAchievement(int index)
{
    action("GUserInfo.selectAchievement", [this, index] {
        // Selecting the same cell again does nothing; the selection has to change in between, for
        // instance to -1, before that achievement is posted again.
        if (index == achievementsSelected_)
            return;
        achievementsSelected_ = index;
        emit selectionChanged();
        if (index >= 0 && index < acAchievements_.count())
            postAchievement(acAchievements_.at(index).get());
    });
}

// Empty cells are ignored. The application is offered the post first, and the network gets the
// same arguments only when the application returns no value.
void ProfileView::postAchievement(const QObject* item) const
{
    const auto* achievement = qobject_cast<const Achievement*>(item);
    if (!achievement)
        return;
    AppHost& app = Hub::running().app();
    const QString description = inLanguage(achievement->description());
    QString message = SLocals::getStringAfterFirstAndBeforeLastQuestion(description);
    message = fillPlaceholders(message, {{QStringLiteral("_gameName"), app.gameName()}});
    const QString picture = SLocals::getPostImage(achievement->iconURI());
    const QString confirm = SLocals::getStringAfterLastQuestion(description);
    const QString postDescription = gameNamed("wallPostDescription");
    if (!app.wallPost(message, picture, confirm, app.appURL(), app.gameName(), postDescription).has_value())
        SSocials::getInstance().wallPost(
            message, picture, confirm, app.appURL(), app.gameName(), postDescription);
}

void ProfileView::selectGift(int index)
{
    action("GUserInfo.selectGift", [this, index] {
        if (index == giftsSelected_)
            return;
        giftsSelected_ = index;
        emit selectionChanged();
        const bool chosen = index >= 0 && index < acGifts_.count();
        // Closing comes before opening: the full-size variant leaves by emptying its layer, which
        // would also take away a screen put there just before. The strips and the record outlive
        // close(), so the chosen cell can still be read.
        if (closesOnEveryGiftChange() || chosen)
            close();
        if (chosen)
            openGift(acGifts_.at(index).get());
    });
}

// A gift with a sender leads to that sender: through the received-gift pop-up on the own profile,
// through the sender's profile on another player's. A make-gift cell, or a gift whose sender id is
// 0, goes on to the shop.
void ProfileView::openGift(const QObject* item)
{
    const auto* gift = qobject_cast<const Gift*>(item);
    if (gift && gift->fromUserId() != 0) {
        if (own()) {
            // The gift as it came, but without a notice to acknowledge.
            const PopUpClass& received = CC::getInstance().GroupGiftReceived;
            // The registry slot may be unfilled; then nothing opens, although the profile has
            // already closed.
            if (!received)
                return;
            std::shared_ptr<PopUp> popUp = received.make();
            // The pop-up's person is the sender, not the player shown here, and is set together
            // with the properties before the queue receives it.
            if (auto* about = qobject_cast<UserInfoPopUp*>(popUp.get()))
                about->setUserInfo(std::make_shared<UserInfoKobb>(
                    gift->fromUserId(), gift->name(), gift->avatarUrl(), QString()));
            popUp->setProperty("productDescription", inLanguage(gift->description()));
            popUp->setProperty("iconURI", gift->iconURI());
            popUp->setProperty("notificationId", -1);
            SPopUps::getInstance().push(std::move(popUp));
        } else {
            // The new record carries just the sender's id.
            SGlobal::getInstance().showUserInfo(
                UserInfoKobb::getNew(QJsonObject{{"id", gift->fromUserId()}}));
        }
        return;
    }
    // The pop-up variant opens the shop even without a record and then passes a null one.
    if (userInfo_ || !shopNeedsRecord())
        SProducts::getInstance().showShop(SProducts::giftsTab, userInfo_);
}

void ProfileView::onClickDuel()
{
    action("GUserInfo.onClickDuel", [this] {
        play("click");
        close();
        // The stake, the chips check and the request are the challenge's. Whatever table
        // the player waits at stays: the halls reset after the challenge's reply.
        auto invite = std::make_shared<GroupDuelInvite>();
        invite->setUserInfo(userInfo_);
        SPopUps::getInstance().push(std::move(invite));
    });
}

void ProfileView::close()
{
    // The flag is set before leave() runs, so a close() arriving while leaving returns at once.
    if (std::exchange(closed_, true))
        return;
    // Without this, a late reply would reach a closed profile and make it visible again.
    if (waiting_) {
        waiting_ = false;
        link().removeEventListener(replyName, this);
    }
    leave();
}
