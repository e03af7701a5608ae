/*
 * Gives the device a random token, keeps it in a file and delivers it by signal. registerDevice()
 * schedules the delivery on the clock, and deviceToken() then reads the kept token or makes one.
 */
#include "platform/sdk/DesktopPush.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>

namespace {
constexpr int tokenBytes = 24;
const QString tokenFile = QStringLiteral("push-token");
} // namespace

DesktopPush::DesktopPush(Clock& clock, QString dataDir, QObject* parent)
    : Push(parent)
    , clock_(clock)
    , dataDir_(std::move(dataDir))
{ }

QString DesktopPush::deviceToken()
{
    const QString path = QDir(dataDir_).filePath(tokenFile);
    QFile file(path);
    // A file that is absent, unreadable or blank leads to a new token.
    if (file.open(QIODevice::ReadOnly)) {
        const QString kept = QString::fromLatin1(file.read(256)).trimmed();
        if (!kept.isEmpty())
            return kept;
    }
    QByteArray raw(tokenBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(raw.begin(), raw.end());
    // 24 bytes become 48 hexadecimal characters, well within the 256 read back.
    const QString token = QString::fromLatin1(raw.toHex());
    QDir().mkpath(dataDir_);
    QSaveFile out(path);
    if (out.open(QIODevice::WriteOnly)) {
        out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        out.write(token.toLatin1());
        out.commit();
    }
    // Returned even if it could not be written; the next call then makes a different one.
    return token;
}

void DesktopPush::registerDevice(const QString& senderId)
{
    if (senderId.isEmpty())
        return;
    // A real service answers later, never inside the call.
    clock_.after(0ms, this, [this] { emit token(deviceToken()); });
}
