/*
 * Seeds the local store, fits the board's design area to a mobile screen and then lets server
 * events move the client between lobby and game. The constructor makes the subscriptions once,
 * with this object as their owner. The id lookups hold no state and share one loose comparison.
 */
#include "core/global/SGlobal.h"

#include "core/AppHost.h"
#include "core/link/SSocketHTTP.h"
#include "core/popups/SPopUps.h"
#include "core/popups/UserInfoPopUp.h"
#include "core/records/UserInfo.h"
#include "core/registry/CC.h"

#include <QDir>

SGlobal::SGlobal(Hub& hub)
    : hub_(hub)
{
    const QString dir = hub.platform().dataDir();
    soLocal_ = std::make_unique<Store>(
        hub.clock(), dir.isEmpty() ? QString() : QDir(dir).filePath("kobbnew.json"));

    if (!soLocal_->contains(QStringLiteral("games")))
        soLocal_->setValue(QStringLiteral("games"), 0);
    // Decided once at start: the button stays while training is not completed and fewer than 5
    // games are counted, so 4 games still show it and 5 hide it.
    showPlayTrainingBtn_ = soLocal_->value(QStringLiteral("completeTraining")).toBool() != true
        && soLocal_->value(QStringLiteral("games")).toInt() < GAMES_TO_HIDE_TRAINING_BTN;

    if (hub.app().isMobile()) {
        const QSize screen = hub.platform().device().screenSize();
        const double h = screen.height();
        const double w = screen.width();
        // Fitted by height with a fourteenth of the screen kept free, then centred on the whole
        // screen. A 2000 x 1400 screen gives a scale of 1300 / 537, about 2.42, with x about 116
        // and y 50.
        scale_ = (h - h / 14) / designHeight;
        x_ = w / 2 - designWidth / 2 * scale_;
        y_ = h / 2 - designHeight / 2 * scale_;
    }

    SSocketHTTP& link = SSocketHTTP::getInstance();
    link.addEventListener("auth", this, [this](const SocketEvent& e) {
        if (e.error)
            return;
        setState(e.result && payload::truthy(payload::field(*e.result, "game")) ? GAME : LOBBY);
    });
    link.addEventListener("joinTable", this, [this](const SocketEvent& e) {
        if (!e.error)
            setState(GAME);
    });
    link.addEventListener("startGame", this, [this](const SocketEvent&) { setState(GAME); });
    link.addEventListener("startSingleGame", this, [this](const SocketEvent& e) {
        if (!e.error)
            setState(GAME);
    });
    link.addEventListener("notification", this, [this](const SocketEvent& e) {
        // The probe may not be set yet, so it is tested before it is called.
        if (payload::toText(e.param(0)) == QLatin1String("tournament finished") && tournamentEntered_
            && tournamentEntered_())
            setState(LOBBY);
    });
}

SGlobal::~SGlobal() = default;

void SGlobal::showUserInfo(const std::shared_ptr<UserInfo>& user)
{
    if (!user || user->name().isEmpty())
        return;
    if (hub_.app().showUserInfo(user))
        return;
    const PopUpClass& profile = CC::getInstance().GroupUserInfo;
    if (!profile)
        return;
    std::shared_ptr<PopUp> made = profile.make();
    // A registry class of another type is still shown, only without the user.
    if (auto* about = qobject_cast<UserInfoPopUp*>(made.get()))
        about->setUserInfo(user);
    SPopUps::getInstance().push(std::move(made));
}

bool SGlobal::sameId(const QVariant& a, const QVariant& b)
{
    // Equal types compare directly, so the texts "7" and "7.0" differ, while the number 7 equals
    // the text "7.0" through the comparison as doubles.
    if (a.typeId() == b.typeId())
        return a == b;
    bool okA = false;
    bool okB = false;
    const double da = a.toDouble(&okA);
    const double db = b.toDouble(&okB);
    if (okA && okB)
        return da == db;
    return a.toString() == b.toString();
}

namespace {

template <class Values> QJsonValue firstWithId(const QVariant& id, const Values& values)
{
    for (const QJsonValue& item : values) {
        const QJsonValue itemId = payload::field(item, QStringLiteral("id"));
        // An item without an id never matches, not even an empty id.
        if (!itemId.isUndefined() && !itemId.isNull() && SGlobal::sameId(itemId.toVariant(), id))
            return item;
    }
    return QJsonValue(QJsonValue::Undefined);
}

} // namespace

QJsonValue SGlobal::getObjInArray(const QVariant& id, const QJsonArray& list)
{
    return firstWithId(id, list);
}

QJsonValue SGlobal::getObjInObject(const QVariant& id, const QJsonObject& object)
{
    return firstWithId(id, object);
}
