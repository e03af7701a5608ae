#pragma once

#include "app/Settings.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QSslCertificate>

#include <memory>

class GroupMain;
class QQmlApplicationEngine;
class Tesselo;

/// The client in its real window: the application object on the desktop platform, the
/// QML engine that shows the client's root, and the window's events turned into the
/// application's life cycle. It owns neither the command line nor the event loop.
class ClientWindow : public QObject {
    Q_OBJECT
public:
    ClientWindow(Settings settings, QString dataDir, QObject* parent = nullptr);
    ~ClientWindow() override;

    /// Loads the root and shows the window; on failure, says why.
    bool show(QString* error);

    Tesselo& app() { return *app_; }
    QQuickWindow* window() const { return window_; }

private:
    /// The root screen's debug panel shows the breadcrumbs from now on.
    void attachLogPanel(GroupMain& root);
    /// Runs a life-cycle handler; what it throws is the client's uncaught error.
    template <class F> void deliver(const char* event, F&& handler);

    std::unique_ptr<Tesselo> app_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QPointer<QQuickWindow> window_;
};
