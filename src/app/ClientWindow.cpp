/*
 * Brings the client up in a window and ties the two lifetimes together. The constructor builds the
 * platform and the application on it; show() then runs the life-cycle handlers in a fixed order
 * around the loading of the QML scene, moving the preloader on between them. Afterwards the
 * window's activation and size signals feed the same handlers through deliver(), which needs app_
 * alive for its clock.
 */
#include "app/ClientWindow.h"

#include "app/DesktopPlatform.h"
#include "app/Tesselo.h"
#include "core/logs/GLog.h"
#include "core/logs/SLogs.h"
#include "platform/QtAudio.h"
#include "screens/shell/GroupMain.h"
#include "skins/Look.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace {
const QUrl rootFile(QStringLiteral("qrc:/qt/qml/Tesselo/Screens/shell/Main.qml"));
const QString clipFolder = QStringLiteral(":/sounds");
// The start-up steps that the progress display counts: the application's two, the
// scene's load and its completion.
constexpr int startUpSteps = 4;
} // namespace

ClientWindow::ClientWindow(Settings settings, QString dataDir, QObject* parent)
    : QObject(parent)
{
    // The screen size and certificates are taken out here because settings is moved into the
    // application below.
    const QSize screen = settings.screen;
    const auto trusted = settings.trustedCertificates();
    auto platform = std::make_unique<DesktopPlatform>(
        std::move(dataDir), screen, trusted, std::make_unique<QtAudio>(clipFolder));
    app_ = std::make_unique<Tesselo>(std::move(settings), std::move(platform));
}

ClientWindow::~ClientWindow()
{
    // The scene holds on to services; it goes before the client that owns them.
    engine_.reset();
    app_.reset();
}

template <class F> void ClientWindow::deliver(const char* event, F&& handler)
{
    // The event name labels the handler, and the clock comes from the application's own platform.
    guarded(app_->platform().clock(), event, std::forward<F>(handler));
}

bool ClientWindow::show(QString* error)
{
    deliver("tesselo.onPreinitialize", [this] { app_->preinitialize(); });
    GroupMain& root = GroupMain::getInstance();
    // The application is given a bare pointer, so the destroyed signal below clears it. With the
    // application as the connection's context, the connection ends if the application goes first.
    app_->setRootScreen(&root);
    // The root screen goes with the services, before the application.
    connect(&root, &QObject::destroyed, app_.get(), [app = app_.get()] { app->setRootScreen(nullptr); });
    CustomPreloader& preloader = *root.preloader();
    deliver("GroupMain.preinitialize", [&root] { root.preinitialize(); });
    deliver("preloader", [&preloader] { preloader.initProgress(1, startUpSteps); });
    deliver("tesselo.onInitialize", [this] { app_->initialize(); });
    deliver("preloader", [&preloader] { preloader.initProgress(2, startUpSteps); });

    // Created only after the application's initialize handler has run, so the scene loads against
    // an initialized application.
    engine_ = std::make_unique<QQmlApplicationEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    installLook(*engine_);
    // What goes wrong in QML, a failed action included, is the client's uncaught
    // error: logged, and the run goes on.
    engine_->setOutputWarningsToStandardError(false);
    // Connected before load() so that warnings raised while the root is being created reach the
    // application too.
    connect(engine_.get(), &QQmlEngine::warnings, this, [this](const QList<QQmlError>& warnings) {
        for (const QQmlError& w : warnings)
            app_->uncaughtError(w.toString());
    });
    const QSize screen = app_->platform().device().screenSize();
    // Initial properties apply only to roots loaded afterwards, so this has to come before load().
    engine_->setInitialProperties({{QStringLiteral("device"), QSizeF(screen)}});
    engine_->load(rootFile);
    const QList<QObject*> roots = engine_->rootObjects();
    // Null both when nothing loaded and when the root object is not a window. The engine owns the
    // root; the QPointer clears itself when the window is destroyed.
    window_ = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    if (!window_) {
        // A caller may pass null if it doesn't want the reason.
        if (error)
            *error = QStringLiteral("the client's root %1 did not load").arg(rootFile.toString());
        return false;
    }
    deliver("preloader", [&preloader] { preloader.initProgress(3, startUpSteps); });
    deliver("tesselo.onCreationComplete", [this] { app_->creationComplete(); });
    deliver("GroupMain.creationComplete", [&root] { root.creationComplete(); });
    deliver("preloader", [&preloader] { preloader.initProgress(4, startUpSteps); });
    attachLogPanel(root);

    // The handlers are hooked up before the window is shown, so the first activation is delivered
    // as well.
    connect(window_, &QWindow::activeChanged, this, [this] {
        const bool active = window_->isActive();
        deliver(active ? "tesselo.onActivate" : "tesselo.onDeactivate",
            [this, active] { active ? app_->activate() : app_->deactivate(); });
    });
    // Width and height signal separately, so a change of both runs the resize handler twice.
    const auto resized = [this] { deliver("tesselo.onResize", [this] { app_->resize(); }); };
    connect(window_, &QWindow::widthChanged, this, resized);
    connect(window_, &QWindow::heightChanged, this, resized);

    window_->show();
    // The start-up is complete: the application, with the root screen, goes on the stage.
    deliver("preloader", [&preloader] { preloader.initComplete(); });
    deliver("tesselo.onAddedToStage", [this] { app_->addedToStage(); });
    deliver("GroupMain.onAddedToStage", [&root] { root.onAddedToStage(); });
    window_->requestActivate();
    return true;
}

void ClientWindow::attachLogPanel(GroupMain& root)
{
    GLog& panel = *root.gLog();
    // Fills the panel with the text gathered during start-up before the application is handed the
    // panel.
    panel.setText(SLogs::getInstance().text());
    app_->setLogPanel(panel);
}
