#include "app/ClientWindow.h"

#include "app/DesktopPlatform.h"
#include "app/Tesselo.h"
#include "core/logs/GLog.h"
#include "core/logs/SLogs.h"
#include "platform/QtAudio.h"
#include "skins/Look.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
const QUrl rootFile(QStringLiteral("qrc:/qt/qml/Tesselo/Screens/shell/Main.qml"));
const QString clipFolder = QStringLiteral(":/sounds");
} // namespace

ClientWindow::ClientWindow(Settings settings, QString dataDir, QObject* parent)
    : QObject(parent)
{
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
    guarded(app_->platform().clock(), event, std::forward<F>(handler));
}

bool ClientWindow::show(QString* error)
{
    deliver("tesselo.onPreinitialize", [this] { app_->preinitialize(); });
    deliver("tesselo.onInitialize", [this] { app_->initialize(); });

    engine_ = std::make_unique<QQmlApplicationEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    installLook(*engine_);
    // What goes wrong in QML, a failed action included, is the client's uncaught
    // error: logged, and the run goes on.
    engine_->setOutputWarningsToStandardError(false);
    connect(engine_.get(), &QQmlEngine::warnings, this, [this](const QList<QQmlError>& warnings) {
        for (const QQmlError& w : warnings)
            app_->uncaughtError(w.toString());
    });
    const QSize screen = app_->platform().device().screenSize();
    engine_->setInitialProperties({{QStringLiteral("device"), QSizeF(screen)}});
    engine_->load(rootFile);
    const QList<QObject*> roots = engine_->rootObjects();
    window_ = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    if (!window_) {
        if (error)
            *error = QStringLiteral("the client's root %1 did not load").arg(rootFile.toString());
        return false;
    }
    deliver("tesselo.onCreationComplete", [this] { app_->creationComplete(); });
    attachLogPanel();

    connect(window_, &QWindow::activeChanged, this, [this] {
        const bool active = window_->isActive();
        deliver(active ? "tesselo.onActivate" : "tesselo.onDeactivate",
            [this, active] { active ? app_->activate() : app_->deactivate(); });
    });
    const auto resized = [this] { deliver("tesselo.onResize", [this] { app_->resize(); }); };
    connect(window_, &QWindow::widthChanged, this, resized);
    connect(window_, &QWindow::heightChanged, this, resized);

    window_->show();
    deliver("tesselo.onAddedToStage", [this] { app_->addedToStage(); });
    window_->requestActivate();
    return true;
}

void ClientWindow::attachLogPanel()
{
    QPointer<QQuickItem> panel = window_->findChild<QQuickItem*>(QStringLiteral("gLog"));
    if (!panel)
        return;
    gLog_ = std::make_unique<GLog>();
    gLog_->setText(SLogs::getInstance().text());
    gLog_->setVisible(panel->isVisible());
    GLog* gLog = gLog_.get();
    const auto showText = [panel, gLog] {
        if (panel)
            panel->setProperty("text", gLog->label());
    };
    showText();
    connect(gLog, &GLog::labelChanged, panel, showText);
    connect(gLog, &GLog::visibleChanged, panel, [panel, gLog] {
        if (panel)
            panel->setVisible(gLog->visible());
    });
    app_->setLogPanel(*gLog);
}
