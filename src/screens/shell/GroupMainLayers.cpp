#include "screens/shell/GroupMain.h"

#include "core/global/SGlobal.h"
#include "core/layout/SLobbyM.h"
#include "core/records/UserInfoKobb.h"
#include "screens/profile/GUserInfo.h"
#include "screens/quests/GQuests.h"
#include "screens/settings/GLanguages.h"
#include "screens/settings/GSettings.h"
#include "screens/shell/FullSizeScreen.h"
#include "screens/tops/GroupTops.h"
#include "services/economy/SQuests.h"

#include <QFile>

namespace {

const QString screensModule = QStringLiteral(":/qt/qml/Tesselo/Screens/");

} // namespace

// The full-size layer -------------------------------------------------------------------

void GroupMain::pushFullSize(const std::shared_ptr<PopUp>& screen)
{
    const QSize size = hub_.platform().device().screenSize();
    screen->setWidth(size.width());
    screen->setHeight(size.height());
    gPopUps_.append(screen);
}

std::shared_ptr<PopUp> GroupMain::showUserInfo(const std::shared_ptr<UserInfo>& user)
{
    auto screen = std::make_shared<GUserInfo>();
    screen->setUserInfo(user);
    pushFullSize(screen);
    screen->addedToStage();
    return screen;
}

void GroupMain::showQuests(const QString& questType)
{
    showQuests(questType, &SQuests::getInstance().acQuests());
}

void GroupMain::showQuests(const QString& questType, QuestList* list)
{
    if (!list || list->empty())
        return;
    list->sort();
    auto screen = std::make_shared<GQuests>();
    screen->setDataProvider(list);
    screen->setQuestType(questType);
    pushFullSize(screen);
    screen->addedToStage();
}

void GroupMain::showShop(const std::shared_ptr<PopUp>& screen)
{
    if (screen)
        pushFullSize(screen);
}

void GroupMain::showTops() { pushFullSize(std::make_shared<GroupTops>()); }

void GroupMain::showSettings() { pushFullSize(std::make_shared<GSettings>()); }

void GroupMain::showLanguages() { pushFullSize(std::make_shared<GLanguages>()); }

void GroupMain::hidePopUps()
{
    // A screen that hides the layer is still running its close: it goes a turn later.
    for (const auto& screen : gPopUps_)
        releaseLater(hub_.clock(), this, screen);
    gPopUps_.clear();
}

QUrl GroupMain::viewUrl(const QString& view) const
{
    if (view.isEmpty() || !QFile::exists(screensModule + view))
        return {};
    return QUrl(QStringLiteral("qrc") + screensModule + view);
}

// The toast layers ----------------------------------------------------------------------

void GroupMain::showPopUpSmall(const std::shared_ptr<PopUp>& toast) { showToast(0, toast); }
void GroupMain::removePopUpSmall(const std::shared_ptr<PopUp>& toast) { removeToast(0, toast); }
void GroupMain::updatePopUpSmallPosition(const std::shared_ptr<PopUp>&) { placeToast(0); }
void GroupMain::showPopUpSmall2(const std::shared_ptr<PopUp>& toast) { showToast(1, toast); }
void GroupMain::removePopUpSmall2(const std::shared_ptr<PopUp>& toast) { removeToast(1, toast); }
void GroupMain::updatePopUpSmallPosition2(const std::shared_ptr<PopUp>&) { placeToast(1); }

void GroupMain::showToast(int layer, const std::shared_ptr<PopUp>& toast)
{
    if (!toast)
        return;
    ToastLayer& on = toasts_[layer];
    if (on.toast != toast)
        releaseLater(hub_.clock(), this, std::move(on.toast));
    toast->setScale(SLobbyM::getInstance().s());
    on.toast = toast;
    emit(this->*on.toastChanged)();
}

void GroupMain::removeToast(int layer, const std::shared_ptr<PopUp>& toast)
{
    ToastLayer& on = toasts_[layer];
    if (!toast || on.toast != toast)
        return;
    releaseLater(hub_.clock(), this, std::move(on.toast));
    on.toast = nullptr;
    emit(this->*on.toastChanged)();
}

void GroupMain::placeToast(int layer)
{
    // In a match the toasts stack at the top right, the second below the first; in the
    // lobby both sit at the foot, left of the middle.
    static constexpr double gameTop[2] = {30, 90};
    static constexpr double edge = 9;
    const double s = SLobbyM::getInstance().s();
    QVariantMap place;
    if (SGlobal::getInstance().state() == SGlobal::GAME) {
        place.insert("top", gameTop[layer] * s);
        place.insert("right", edge * s);
    } else {
        place.insert("bottom", edge * s);
        place.insert("horizontalCenter", lobbyToastCentre);
    }
    ToastLayer& on = toasts_[layer];
    if (on.place == place)
        return;
    on.place = place;
    emit(this->*on.placeChanged)();
}

// The version label ---------------------------------------------------------------------

QString GroupMain::labelClientVersion() const { return SGlobal::getInstance().clientVersion(); }

void GroupMain::copyClientVersion() { hub_.platform().device().copyToClipboard(labelClientVersion()); }
