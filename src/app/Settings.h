#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <variant>

class QSslCertificate;

/// The deployment settings of a client: where the game server and the file host are,
/// what to trust, the window, and the ids of the outside services. Every key has a
/// default that reaches the local development server.
struct Settings {
    QString host = QStringLiteral("127.0.0.1");
    int port = 8100;
    QString httpURL = QStringLiteral("https://127.0.0.1:8443/domino/fb/");
    QString filesURL = QStringLiteral("http://127.0.0.1:8180");
    QString caFile;
    QString socialFile;
    QSize screen{1280, 720};
    QString appid = QStringLiteral("tesselo-desktop");
    QString GCMSenderId = QStringLiteral("tesselo-desktop");
    // The advert and attribution networks' own ids; the desktop's stand-ins take any
    // value of the right form, and these are placeholders of that form.
    /// 24 hexadecimal digits.
    QString adNetworkAAppId = QStringLiteral("5e1d0c0000000000000000a1");
    /// 40 hexadecimal digits.
    QString adNetworkASignature = QStringLiteral("0000000000000000000000000000000000000a1b");
    /// A UUID.
    QString adNetworkBPublisherKey = QStringLiteral("00000000-0000-4000-8000-0000000000b1");
    /// 12 lower-case letters and digits.
    QString attributionToken = QStringLiteral("tesselodesk1");

    QString localsURL() const { return filesURL + QStringLiteral("/domino/assetsm/locale/locals.xml"); }
    QString lobbyMusicURL() const { return filesURL + QStringLiteral("/domino/assets/sounds/lobby.mp3"); }
    QString picturesURL() const { return filesURL + QStringLiteral("/domino/assets/pictures/"); }
    QString postIcon() const { return filesURL + QStringLiteral("/tesselo.png"); }
    QString appURL() const { return filesURL + QStringLiteral("/domino/app/"); }
    /// The game's own page, which serves as its help page too.
    QString fanPageURL() const { return filesURL + QStringLiteral("/domino/page/"); }

    /// The extra certificates to trust, from caFile.
    QList<QSslCertificate> trustedCertificates() const;

    /// Reads an INI file without sections; an empty path gives the defaults. The error
    /// is one line that says what is wrong.
    static std::variant<Settings, QString> load(const QString& path);
};
