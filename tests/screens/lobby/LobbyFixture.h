#pragma once

#include "core/global/SGlobal.h"
#include "core/link/SSocketHTTP.h"
#include "screens/lobby/GroupLobby.h"
#include "screens/lobby/LobbyHost.h"
#include "support/TestClient.h"

#include <QQuickItem>
#include <QStringList>

/// A root screen that only notes what the lobby asked of it, in order.
class FakeLobbyHost : public LobbyHost {
public:
    void loginFB() override { calls << "loginFB"; }
    void showSettings() override { calls << "showSettings"; }
    void hideSettings() override { calls << "hideSettings"; }
    void showLanguages() override { calls << "showLanguages"; }
    void hideLanguages() override { calls << "hideLanguages"; }
    void showTops() override { calls << "showTops"; }
    void hideTops() override { calls << "hideTops"; }
    void hideShop() override { calls << "hideShop"; }
    void showQuests(const QString& type) override { calls << "showQuests " + type; }
    void hideQuests() override { calls << "hideQuests"; }

    QStringList calls;
};

/// A client whose lobby screen has been started as the root screen starts it, hosted by
/// a fake root screen, with stand-ins for the controls that blink.
class LobbyTest : public ::testing::Test {
protected:
    TestClient client;
    FakeLobbyHost host;
    QQuickItem labelShop;
    QQuickItem labelChips;
    QQuickItem buttonPlay;

    GroupLobby& lobby() { return GroupLobby::getInstance(); }
    GLobbyMenu& menu() { return *lobby().menu(); }
    FakeAudio& audio() { return client.platform().audio_; }

    void SetUp() override
    {
        client.app().preinitialize();
        lobby().preinitialize();
        client.app().initialize();
        lobby().initialize();
        lobby().setHost(&host);
        lobby().setLabelShop(&labelShop);
        lobby().setLabelChips(&labelChips);
        menu().setButtonPlay(&buttonPlay);
    }

    void TearDown() override
    {
        if (Hub::isRunning())
            lobby().setHost(nullptr);
    }

    /// Connected and logged in as uid 7.
    void logIn()
    {
        link().connectAndAuth({}, QStringLiteral("127.0.0.1"), 8100);
        client.acceptLogin(7);
    }
};
