#pragma once

#include "core/global/SGlobal.h"
#include "core/link/SSocketHTTP.h"
#include "core/logs/SLogs.h"
#include "core/records/SLobby.h"
#include "core/social/Soc.h"
#include "core/texts/SLocals.h"
#include "screens/shell/GroupMain.h"
#include "support/TestClient.h"

#include <QJsonArray>

/// A social network whose answers the test gives: whether it starts, and when it logs
/// the player in, with which key and friends.
class ScriptedSoc : public Soc {
public:
    explicit ScriptedSoc(Platform& platform)
        : Soc(platform.clock(), platform.device())
    { }

    QString name() const override { return QStringLiteral("FB"); }

    bool init(const std::optional<QVariantMap>& parameters) override
    {
        ++inits;
        Soc::init(parameters);
        if (!startable)
            return false;
        state().setState(SocState::INITIALIZED);
        setInitialized(true);
        return true;
    }
    bool login() override
    {
        ++logins;
        state().setState(SocState::LOGGININ);
        return true;
    }
    bool updateFriends() override
    {
        ++friendUpdates;
        return true;
    }

    /// The network logged the player in and read the own profile.
    void logIn(const QString& socId, const QString& key, const QStringList& appFriends = {})
    {
        setKey(key);
        appUsersFriends() = appFriends;
        state().setState(SocState::LOGGED);
        dispatchEvent(SocEvent{SocEvent::LOGIN});
        SLobby::getInstance().userInfo().setSocId(socId);
        dispatchEvent(SocEvent{SocEvent::UPDATE_THIS_USER_INFO});
    }
    void reportFriends(const QStringList& appFriends)
    {
        appUsersFriends() = appFriends;
        dispatchEvent(SocEvent{SocEvent::UPDATE_FRIENDS});
    }

    bool startable = true;
    int inits = 0;
    int logins = 0;
    int friendUpdates = 0;
};

/// A whole client started the way its window starts it, up to the root screen on the
/// stage, with a scripted social network and a file host with two languages.
class ShellClient {
public:
    static constexpr auto listAddress = "http://127.0.0.1:8180/domino/assetsm/locale/locals.xml";
    static constexpr auto files = "http://127.0.0.1:8180/locale/";

    ShellClient()
    {
        auto soc = std::make_unique<ScriptedSoc>(client.platform());
        social = soc.get();
        client.app().setSocial(std::move(soc));
    }

    ~ShellClient() { client.app().setRootScreen(nullptr); }

    /// The start-up of the window, up to the root screen going on the stage.
    void build()
    {
        Tesselo& app = client.app();
        app.preinitialize();
        root = &GroupMain::getInstance();
        app.setRootScreen(root);
        root->preinitialize();
        app.setLogPanel(*root->gLog());
        app.initialize();
        app.creationComplete();
        root->creationComplete();
        root->preloader()->initComplete();
        app.addedToStage();
    }
    void start()
    {
        build();
        root->onAddedToStage();
    }

    static QByteArray languages(const QStringList& ids)
    {
        QString list = QStringLiteral("<locals>");
        for (const QString& id : ids)
            list += QStringLiteral("<locale id=\"%1\" name=\"%1\" xml=\"%2%1.xml\"/>")
                        .arg(id, QLatin1String(files));
        return (list + QStringLiteral("</locals>")).toUtf8();
    }
    /// Serves the languages list, then the file of the language chosen from it.
    void serveLanguages(const QStringList& ids = {"en_US", "ru_RU"},
        const QByteArray& file = "<locals.SLocals><buttonOk>OK!</buttonOk></locals.SLocals>")
    {
        ASSERT_EQ(client.http().serve(listAddress, languages(ids)), 1);
        ASSERT_EQ(client.http().serve(files, file), 1);
    }
    /// From the start to a guest login waiting for its reply.
    void startAsGuest(const QStringList& ids = {"en_US", "ru_RU"})
    {
        start();
        client.platform().push_.sendToken("device-42");
        client.advance(0ms);
        serveLanguages(ids);
    }

    /// The methods sent since the last clearSent, in order.
    QStringList methods() const
    {
        QStringList names;
        for (const SentCall& call : client.sent())
            names << call.method;
        return names;
    }

    TestClient client;
    ScriptedSoc* social = nullptr;
    GroupMain* root = nullptr;
};

class RootShell : public ::testing::Test, public ShellClient { };
