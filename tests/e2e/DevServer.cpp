#include "DevServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>

#include <csignal>
#include <sys/prctl.h>

namespace {
constexpr int startTimeoutMs = 30000;
constexpr int stopTimeoutMs = 5000;
/// The server's log is taken as complete once it has been silent this long.
constexpr int logQuietMs = 20;
} // namespace

DevServer::DevServer(QStringList extraArguments, const QString& dataDir)
    : dataDir_(dataDir.isEmpty() ? ownData_.path() : dataDir)
{
    QStringList arguments{"--port", "0", "--https-port", "0", "--files-port", "0", "--data-dir", dataDir_};
    arguments += extraArguments;
    process_.setProgram(QStringLiteral(TESSELO_DEVSERVER_PROGRAM));
    process_.setArguments(arguments);
    // A test program that crashes must not leave its server behind.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process_.start();
    if (!process_.waitForStarted(startTimeoutMs))
        return;
    const QDeadlineTimer deadline(startTimeoutMs);
    while (!process_.canReadLine() && !deadline.hasExpired() && process_.state() == QProcess::Running)
        process_.waitForReadyRead(100);
    if (!process_.canReadLine())
        return;
    const QJsonObject line = QJsonDocument::fromJson(process_.readLine()).object();
    port_ = quint16(line.value("port").toInt());
    httpsPort_ = quint16(line.value("httpsPort").toInt());
    filesPort_ = quint16(line.value("filesPort").toInt());
    certificatePath_ = line.value("certificate").toString();
    started_ = port_ && httpsPort_ && filesPort_ && !certificatePath_.isEmpty();
}

DevServer::~DevServer() { stop(); }

void DevServer::stop()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.kill();
    process_.waitForFinished(stopTimeoutMs);
}

QSslCertificate DevServer::certificate() const
{
    QFile file(certificatePath_);
    if (!file.open(QIODevice::ReadOnly))
        return QSslCertificate();
    return QSslCertificate(file.readAll(), QSsl::Pem);
}

QString DevServer::log()
{
    // Nothing runs an event loop for the server's process, so its lines are only read
    // here: wait for what is on the way until it stops coming.
    process_.setReadChannel(QProcess::StandardError);
    while (process_.waitForReadyRead(logQuietMs))
        errors_ += process_.readAllStandardError();
    process_.setReadChannel(QProcess::StandardOutput);
    errors_ += process_.readAllStandardError();
    return QString::fromUtf8(errors_);
}

quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}
