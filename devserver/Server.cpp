/*
 * Builds and runs one server. The constructor registers the subjects' methods with a shared
 * dispatcher; start() then loads the economy and the certificate, opens the game socket, the HTTPS
 * poll host and the file host in turn, and starts the keep-alive. The game socket and the poll
 * host are given the same dispatcher, so both reach the same methods and state.
 */
#include "Server.h"

#include "game/Lobby.h"
#include "game/Login.h"
#include "game/QuietMethods.h"
#include "game/UserInfo.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslConfiguration>

namespace devserver {

Server::Server(Options options, QObject* parent)
    : QObject(parent)
    , options_(std::move(options))
    , world_(options_.seed)
    , dispatcher_(world_.players, world_.sessions)
{
    // The order of registration shows in the output: the dispatcher runs a method's followers in
    // the order they were added, so after a login the lists from Banners go out before the notices
    // from Bonuses.
    addLoginMethods(dispatcher_, world_);
    addQuietMethods(dispatcher_);
    addLobbyMethods(dispatcher_, world_, this);
    HousePace pace;
    // With --house-move-ms 200 both ends of the range become 200, a fixed pause; the default of -1
    // leaves the range that HousePace starts with.
    if (options_.houseMoveMs >= 0)
        pace.moveLow = pace.moveHigh = std::chrono::milliseconds(options_.houseMoveMs);
    pace.givesUp = options_.houseGivesUp;
    referee_ = std::make_unique<Referee>(dispatcher_, world_, scheduler_, pace);
    rooms_ = std::make_unique<Rooms>(
        dispatcher_, world_, scheduler_, *referee_, std::chrono::milliseconds(options_.houseJoinMs));
    duels_ = std::make_unique<Duels>(dispatcher_, world_, scheduler_, *referee_, *rooms_, pace);
    addUserInfoMethods(dispatcher_, world_, *referee_, this);
    soloReferee_ = std::make_unique<SoloReferee>(dispatcher_, world_, *referee_);
    lottery_ = std::make_unique<Lottery>(dispatcher_, world_);
    tournament_ = std::make_unique<Tournament>(dispatcher_, world_, scheduler_, *rooms_, *referee_,
        std::chrono::seconds(options_.tournamentSeconds));
    tops_ = std::make_unique<Tops>(dispatcher_, world_, *referee_);
    tournament_->showOn(*tops_);
    banners_ = std::make_unique<Banners>(dispatcher_, world_);
    quests_ = std::make_unique<Quests>(dispatcher_, world_, scheduler_, *referee_);
    bonuses_ = std::make_unique<Bonuses>(
        dispatcher_, world_, *referee_, std::chrono::seconds(options_.bonusDaySeconds));
    shop_ = std::make_unique<Shop>(dispatcher_, world_);
    keepAlive_.setInterval(keepAlivePeriod);
    connect(&keepAlive_, &QTimer::timeout, this, &Server::keepAlive);
}

// Members go in reverse order of declaration: the timer and the listeners first, then the
// subjects, and later the dispatcher and the world that they refer to.
Server::~Server() = default;

bool Server::start(QString& error)
{
    auto economy = Economy::load(options_.economyFile);
    if (auto* failure = std::get_if<QString>(&economy)) {
        error = *failure;
        return false;
    }
    // The subjects already hold the world by reference, so they see this assignment; Banners and
    // Bonuses read the economy at a login, not when they are made.
    world_.economy = std::get<Economy>(std::move(economy));
    identity_ = TlsIdentity::loadOrMake(options_.dataDir, error);
    if (!identity_)
        return false;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(identity_->certificate);
    tls.setPrivateKey(identity_->key);
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);

    // A missing folder brings only a warning, so the server can start before the assets are
    // generated.
    for (const QString& dir : {options_.filesDir, options_.assetsDir}) {
        if (!dir.isEmpty() && !QFileInfo(dir).isDir())
            qWarning("%s is not a folder yet: nothing is served from it", qPrintable(dir));
    }
    gameSocket_ = std::make_unique<GameSocket>(dispatcher_, world_.sessions);
    pollHost_ = std::make_unique<PollHost>(dispatcher_, world_, tls);
    fileHost_ = std::make_unique<FileHost>(options_.filesDir, options_.assetsDir);
    if (!gameSocket_->listen(options_.port)) {
        error
            = QStringLiteral("game socket on port %1: %2").arg(options_.port).arg(gameSocket_->errorString());
        return false;
    }
    if (!pollHost_->listen(options_.httpsPort)) {
        error = QStringLiteral("HTTPS on port %1: %2").arg(options_.httpsPort).arg(pollHost_->errorString());
        return false;
    }
    if (!fileHost_->listen(options_.filesPort)) {
        error = QStringLiteral("file host on port %1: %2")
                    .arg(options_.filesPort)
                    .arg(fileHost_->errorString());
        return false;
    }
    // The offer names its pictures by their path on the file host, whose port is
    // only known now.
    world_.economy.resolve(QStringLiteral("http://127.0.0.1:%1").arg(fileHost_->port()));
    // Started last, because keepAlive() uses gameSocket_ without a null check and an earlier
    // return must leave the timer stopped.
    keepAlive_.start();
    qInfo("listening on 127.0.0.1: game socket %d, HTTPS %d, files %d", gameSocket_->port(),
        pollHost_->port(), fileHost_->port());
    return true;
}

// Before start() there are no listeners and no certificate, so the line then holds ports of 0 and
// an empty path.
QByteArray Server::startLine() const
{
    const QJsonObject line{
        {"port", gameSocket_ ? gameSocket_->port() : 0},
        {"httpsPort", pollHost_ ? pollHost_->port() : 0},
        {"filesPort", fileHost_ ? fileHost_->port() : 0},
        {"certificate", identity_ ? identity_->certificatePath : QString()},
        // Text, since a JSON number cannot hold every 64-bit seed exactly.
        {"seed", QString::number(options_.seed)},
    };
    return QJsonDocument(line).toJson(QJsonDocument::Compact);
}

// A tick every 5 s against the client's limit of 15 s leaves room for one to come late.
void Server::keepAlive()
{
    gameSocket_->pingAll();
    world_.sessions.keepMailboxesAlive();
}

} // namespace devserver
