/*
 * Runs the driver program as a child process and talks to it in turns: one command line in, one
 * line of JSON back. start writes the settings and launches it, and has to succeed before a
 * command is sent. The other calls all go through send, which blocks until the answer is there,
 * and textsWhen repeats such calls until a condition holds.
 */
#include "WindowClient.h"

#include "DevServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>

#include <gtest/gtest.h>

QString textsOf(const QJsonObject& reply)
{
    QStringList texts;
    for (const QJsonValue& text : reply.value("texts").toArray())
        texts << text.toString();
    return texts.join(u'\n');
}

WindowClient::~WindowClient()
{
    // Waits after the kill, so the process is gone before its QProcess is destroyed.
    if (driver_.state() != QProcess::NotRunning) {
        driver_.kill();
        driver_.waitForFinished();
    }
}

bool WindowClient::start(
    const DevServer& server, const QString& folder, quint16 socketPort, const QString& extraSettings)
{
    // The folder must exist already, since opening the file does not create it.
    const QDir dir(folder);
    QFile settings(dir.filePath("client.ini"));
    if (!settings.open(QIODevice::WriteOnly)) {
        ADD_FAILURE() << "cannot write " << settings.fileName().toStdString();
        return false;
    }
    // A socketPort of 0 means the server's own port; another one redirects only the game's
    // connection, while the HTTPS and files addresses stay with the server.
    settings.write(QStringLiteral("host=127.0.0.1\nport=%1\nhttpURL=https://127.0.0.1:%2/domino/fb/\n"
                                  "filesURL=http://127.0.0.1:%3\ncaFile=%4\nscreen=1280x720\n")
                       .arg(socketPort ? socketPort : server.port())
                       .arg(server.httpsPort())
                       .arg(server.filesPort())
                       .arg(server.certificatePath())
                       .toUtf8());
    settings.write(extraSettings.toUtf8());
    // Closed before the launch, so the whole text is on disk when the driver reads it.
    settings.close();

    // Starts from the system's variables, because the set given to the process replaces the
    // inherited one.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    // The GL driver is unloaded before the leak check, so what it leaks cannot be
    // told apart by its library; the client's own leaks are the unit tests' matter.
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    driver_.setProcessEnvironment(env);
    driver_.start(
        TESSELO_DRIVE_PROGRAM, {"--settings", settings.fileName(), "--data-dir", dir.filePath("data")});
    if (!driver_.waitForStarted()) {
        ADD_FAILURE() << "the driver did not start";
        return false;
    }
    return true;
}

QJsonObject WindowClient::send(const QByteArray& command)
{
    // The line break ends the command, so the command itself must not contain one.
    driver_.write(command + '\n');
    // Data may arrive in pieces, so this loops until a whole line is there. The time limit applies
    // to each wait, not to the answer as a whole.
    while (!driver_.canReadLine()) {
        if (!driver_.waitForReadyRead(answerWaitMs)) {
            ADD_FAILURE() << "no answer to " << command.toStdString() << "\n"
                          << driver_.readAllStandardError().toStdString();
            return {};
        }
    }
    const QByteArray line = driver_.readLine().trimmed();
    const QJsonDocument doc = QJsonDocument::fromJson(line);
    EXPECT_TRUE(doc.isObject()) << "not one JSON object: " << line.toStdString();
    return doc.object();
}

// Fails the test on a refusal; a caller for whom a refusal is a normal answer uses send, as
// readBoard does.
bool WindowClient::ok(const QByteArray& command)
{
    const QJsonObject reply = send(command);
    EXPECT_TRUE(reply.value("ok").toBool())
        << command.toStdString() << ": " << QJsonDocument(reply).toJson().toStdString();
    return reply.value("ok").toBool();
}

// Returns the last texts read even when the time ran out, so the caller still has to check them. A
// running driver is asked at least once, even with a wait of 0; one that is not running gives an
// empty text.
QString WindowClient::textsWhen(
    const QByteArray& path, const std::function<bool(const QString&)>& done, int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    QString texts;
    while (driver_.state() == QProcess::Running) {
        texts = textsOf(send("texts " + path));
        if (done(texts) || deadline.hasExpired())
            break;
        QThread::msleep(pollEveryMs);
    }
    return texts;
}

// Gives back all the texts, not only the matching one, and on a timeout they lack the wanted text.
QString WindowClient::textsContaining(const QByteArray& path, const QString& text, int waitMs)
{
    return textsWhen(
        path, [&](const QString& texts) { return texts.contains(text); }, waitMs);
}
