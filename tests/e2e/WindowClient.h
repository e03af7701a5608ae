#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>

#include <functional>

class DevServer;

/// Longer than the driver's own ten seconds, so that a wait of its own answers first.
constexpr int answerWaitMs = 30'000;
/// The start of a client under the sanitizers, up to its first login.
constexpr int lobbyWaitMs = 40'000;
constexpr int pollEveryMs = 100;

/// Every visible text of a driver's answer to "texts", one a line.
QString textsOf(const QJsonObject& reply);

/// The real client in its real window, one driver process fed one command a line,
/// with a settings file and a data folder in the folder it is given. It needs a
/// display; the process is killed when the object goes.
class WindowClient {
public:
    WindowClient() = default;
    ~WindowClient();
    WindowClient(const WindowClient&) = delete;
    WindowClient& operator=(const WindowClient&) = delete;

    /// Starts the client against the server, its game socket at socketPort (the
    /// server's own when 0); false with a failure reported when it cannot start.
    /// extraSettings are further lines of the settings file.
    bool start(const DevServer& server, const QString& folder, quint16 socketPort = 0,
        const QString& extraSettings = {});

    /// Sends one command and reads its one answer, which must be one JSON object.
    QJsonObject send(const QByteArray& command);
    bool ok(const QByteArray& command);
    /// Asks for the texts under path until they satisfy done; the last texts seen.
    QString textsWhen(const QByteArray& path, const std::function<bool(const QString&)>& done, int waitMs);
    QString textsContaining(const QByteArray& path, const QString& text, int waitMs = answerWaitMs);

    QProcess& process() { return driver_; }

private:
    QProcess driver_;
};
