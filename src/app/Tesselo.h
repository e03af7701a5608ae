#pragma once

#include "app/Settings.h"
#include "core/AppHost.h"
#include "core/Hub.h"
#include "platform/Platform.h"

#include <QObject>
#include <QVariantMap>

#include <memory>

/// The application object: the one thing that exists before every screen and service.
/// It owns the platform and the hub of services, holds the deployment settings,
/// answers the capability questions of shared code and receives the life-cycle events.
class Tesselo : public QObject, public AppHost {
    Q_OBJECT
    Q_PROPERTY(QString gameName READ gameName CONSTANT)
    Q_PROPERTY(bool isMobile READ isMobile CONSTANT)
public:
    static constexpr int lifecycleDebugLines = 1;

    Tesselo(Settings settings, std::unique_ptr<Platform> platform, QObject* parent = nullptr);
    ~Tesselo() override;

    /// The running client's application object.
    static Tesselo& getInstance();

    Hub& hub() { return *hub_; }
    Platform& platform() { return *platform_; }
    const Settings& settings() const { return settings_; }
    QVariantMap& parameters() { return parameters_; }

    // Life cycle, in the order the window delivers it.
    void preinitialize();
    void initialize();
    void creationComplete();
    void addedToStage();
    void activate();
    void deactivate();
    void resize();

    // Settings.
    QString httpURL() const override { return settings_.httpURL; }
    QString host() const override { return settings_.host; }
    int port() const override { return settings_.port; }
    QString localsURL() const override { return settings_.localsURL(); }
    QString lobbyMusicURL() const override { return settings_.lobbyMusicURL(); }
    QString appURL() const override { return settings_.appURL(); }
    QString gcmSenderId() const override { return settings_.GCMSenderId; }
    QString helpURL() const { return settings_.appURL(); }
    QString fanPageURL() const { return settings_.appURL(); }
    QString postIcon() const { return settings_.postIcon(); }
    QString currencyName() const { return {}; }

    // Capabilities.
    bool isMobile() const override { return true; }
    bool isFacebook() const { return true; }
    bool isDev() const { return false; }
    bool isLocale() const { return false; }
    QString gameName() const override { return QStringLiteral("Tesselo"); }
    QString deviceId() const override;
    QString getPhotoUrl(double uid) const override;
    ISoc& social() override;
    static double getProductPrice(double serverPrice) { return serverPrice / 1000; }
    double getScale() const;
    double getScaleFull() const;
    static bool isEnabledTopId(int) { return true; }

    // Hooks.
    bool log(const QString& text) override;
    bool showLog() override;
    bool hideLog() override;
    void uncaughtError(const QString& error) override;

    /// Where the debug panel's text goes once the root screen shows one.
    void setLogPanel(std::function<void(const QString&)> setText, std::function<void(bool)> setVisible);

private:
    void onAuth();

    Settings settings_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Hub> hub_;
    std::unique_ptr<ISoc> social_;
    QVariantMap parameters_;
    std::function<void(const QString&)> logText_;
    std::function<void(bool)> logVisible_;
};
