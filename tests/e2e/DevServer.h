#pragma once

#include <QProcess>
#include <QSslCertificate>
#include <QStringList>
#include <QTemporaryDir>

/// The development server as a separate process, on ports the system picks and with a
/// data folder of its own (or the one given). It is killed, by its pid, when the
/// fixture ends, and also if the test program dies first.
class DevServer {
public:
    explicit DevServer(QStringList extraArguments = {}, const QString& dataDir = {});
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    /// True once the server printed its start line.
    bool started() const { return started_; }
    quint16 port() const { return port_; }
    quint16 httpsPort() const { return httpsPort_; }
    quint16 filesPort() const { return filesPort_; }
    QString certificatePath() const { return certificatePath_; }
    QSslCertificate certificate() const;
    QString dataDir() const { return dataDir_; }
    /// What the server wrote to standard error so far.
    QString log();
    void stop();

private:
    QTemporaryDir ownData_;
    QString dataDir_;
    QProcess process_;
    QByteArray errors_;
    bool started_ = false;
    quint16 port_ = 0;
    quint16 httpsPort_ = 0;
    quint16 filesPort_ = 0;
    QString certificatePath_;
};

/// A port on 127.0.0.1 that nothing listens on, as far as a moment ago.
quint16 closedPort();
