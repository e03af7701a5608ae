#pragma once

#include "core/Hub.h"
#include "core/link/SocketEvent.h"
#include "platform/Observable.h"

#include <QJsonObject>
#include <QObject>

namespace LogLevel {
enum : int { DISABLED = 0, ERROR = 1, WARN = 2, INFO = 3, DEBUG = 4 };
}

/// The two logs of the client: remote lines sent to the server as "log", filtered by
/// the level the server sets, and the local breadcrumb text of the debug panel. It
/// also holds the diagnostics of the last lost link and the last login reply, which
/// it sends after login replies once a link has been lost.
class SLogs : public QObject {
    Q_OBJECT
    Q_PROPERTY(int level READ level NOTIFY levelChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    TESSELO_SERVICE(SLogs)
public:
    explicit SLogs(Hub& hub);

    int level() const { return level_; }
    const QString& text() const { return text_; }

    /// Sends a remote line when its level passes; a line without a level is DEBUG.
    void log(const QString& text, int level = LogLevel::DEBUG);
    /// Appends a breadcrumb to the local text and hands it to the debug panel.
    void add(const QString& text);
    void show();
    void hide();
    void clear();

    QJsonObject& closeLog() { return closeLog_; }
    QJsonObject& authLog() { return authLog_; }
    /// Fresh, empty diagnostics records, at every handled close of the link.
    void renewRecords();

signals:
    void levelChanged();
    void textChanged();

private:
    void onAuth(const SocketEvent& event);

    Hub& hub_;
    int level_ = LogLevel::INFO;
    QString text_;
    QJsonObject closeLog_;
    QJsonObject authLog_;
};
