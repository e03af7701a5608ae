/*
 * Reads the client's INI settings over built-in defaults and hands back either a complete, checked
 * set or a one-line error. load() works in order: the file itself, its key names, the text values,
 * the ids against their patterns, then port, screen, addresses and the files named by caFile and
 * socialFile. The first check that fails ends the load, so a half-filled Settings does not reach
 * the caller.
 */
#include "app/Settings.h"

#include "platform/sdk/DesktopSocialSdk.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QSslCertificate>
#include <QUrl>

namespace {

// StrictMode leaves a malformed address unrepaired, and the host test refuses one that has only a
// scheme and a path. QUrl gives the scheme in lower case, so an address written with HTTPS passes
// too.
bool validAddress(const QString& text, bool httpsOnly)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("https") || (!httpsOnly && scheme == QLatin1String("http")));
}

/// The forms of the outside networks' ids: each key with the pattern its value has.
struct IdForm {
    const char* key;
    QString Settings::*field;
    const char* pattern;
    // Completes the error's "must be ...".
    const char* told;
};

// The loop in load() reads and checks each row through its member pointer. The patterns need ^ and
// $ because hasMatch() accepts a match anywhere in the text: without them 13 lower-case letters
// would pass as an attributionToken.
const IdForm idForms[] = {
    {"adNetworkAAppId", &Settings::adNetworkAAppId, "^[0-9A-Fa-f]{24}$", "24 hexadecimal digits"},
    {"adNetworkASignature", &Settings::adNetworkASignature, "^[0-9A-Fa-f]{40}$", "40 hexadecimal digits"},
    {"adNetworkBPublisherKey", &Settings::adNetworkBPublisherKey,
        "^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$", "a UUID"},
    {"attributionToken", &Settings::attributionToken, "^[a-z0-9]{12}$", "12 lower-case letters and digits"},
};

} // namespace

std::variant<Settings, QString> Settings::load(const QString& path)
{
    Settings s;
    if (path.isEmpty())
        return s;
    if (!QFile::exists(path))
        return QStringLiteral("settings file %1 does not exist").arg(path);
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable())
        return QStringLiteral("settings file %1 cannot be read").arg(path);
    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return QStringLiteral("settings file %1 cannot be read").arg(path);

    static const QStringList known{"host", "port", "httpURL", "filesURL", "caFile", "socialFile", "screen",
        "appid", "GCMSenderId", "adNetworkAAppId", "adNetworkASignature", "adNetworkBPublisherKey",
        "attributionToken"};
    // A key under a section arrives as section/key, so port below [net] reads net/port and is
    // refused as unknown.
    for (const QString& key : ini.allKeys()) {
        if (!known.contains(key))
            return QStringLiteral("settings file %1: unknown key '%2'").arg(path, key);
    }
    // An absent key keeps the default already in the field, while a key present with no value
    // clears it. caFile and socialFile may be cleared, but an emptied id fails its pattern below.
    const auto text
        = [&](const char* key, QString& into) { into = ini.value(key, into).toString().trimmed(); };
    text("host", s.host);
    text("httpURL", s.httpURL);
    text("filesURL", s.filesURL);
    text("caFile", s.caFile);
    text("socialFile", s.socialFile);
    text("appid", s.appid);
    text("GCMSenderId", s.GCMSenderId);
    for (const IdForm& form : idForms) {
        text(form.key, s.*form.field);
        // The value itself stays out of the line: it may be a secret.
        if (!QRegularExpression(QLatin1String(form.pattern)).match(s.*form.field).hasMatch())
            return QStringLiteral("settings file %1: %2 must be %3").arg(path, form.key, form.told);
    }

    if (ini.contains("port")) {
        bool ok = false;
        // ok turns false for text such as 80a or an empty value; 70000 converts and is stopped by
        // the range.
        const int port = ini.value("port").toString().trimmed().toInt(&ok);
        if (!ok || port < 1 || port > 65535)
            return QStringLiteral("settings file %1: port must be a number from 1 to 65535").arg(path);
        s.port = port;
    }
    if (ini.contains("screen")) {
        // Five digits at most keep toInt() from overflowing. 1280x720 passes, while 1280x99 fits
        // the pattern but falls to the 240 minimum.
        static const QRegularExpression size(QStringLiteral(R"(^(\d{2,5})x(\d{2,5})$)"));
        const auto m = size.match(ini.value("screen").toString().trimmed());
        if (!m.hasMatch() || m.captured(1).toInt() < 320 || m.captured(2).toInt() < 240)
            return QStringLiteral("settings file %1: screen must be WIDTHxHEIGHT, at least 320x240")
                .arg(path);
        s.screen = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    }
    if (!s.httpURL.isEmpty() && !validAddress(s.httpURL, true))
        return QStringLiteral("settings file %1: httpURL must be an https address").arg(path);
    // Unlike httpURL, this one may not be empty.
    if (!validAddress(s.filesURL, false))
        return QStringLiteral("settings file %1: filesURL must be an http or https address").arg(path);
    // The URL helpers append paths that begin with a slash, so a slash left here would be doubled.
    while (s.filesURL.endsWith(u'/'))
        s.filesURL.chop(1);
    if (!s.caFile.isEmpty() && !QFile::exists(s.caFile))
        return QStringLiteral("settings file %1: caFile %2 does not exist").arg(path, s.caFile);
    if (!s.caFile.isEmpty() && s.trustedCertificates().isEmpty())
        return QStringLiteral("settings file %1: caFile %2 holds no PEM certificate").arg(path, s.caFile);
    if (!s.socialFile.isEmpty()) {
        // Read only to report a bad file at the start; the result is dropped and s keeps just the
        // path.
        const auto social = SocialFile::read(s.socialFile);
        if (const QString* error = std::get_if<QString>(&social))
            return QStringLiteral("settings file %1: %2").arg(path, *error);
    }
    if (s.host.isEmpty() && s.httpURL.isEmpty())
        return QStringLiteral("settings file %1: host and httpURL are both empty").arg(path);
    return s;
}

QList<QSslCertificate> Settings::trustedCertificates() const
{
    // FixedString keeps characters such as * or [ in the path from being read as a pattern.
    return caFile.isEmpty()
        ? QList<QSslCertificate>()
        : QSslCertificate::fromPath(caFile, QSsl::Pem, QSslCertificate::PatternSyntax::FixedString);
}
