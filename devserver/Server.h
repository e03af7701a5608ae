#pragma once

#include "Options.h"
#include "game/Banners.h"
#include "game/Bonuses.h"
#include "game/Dispatcher.h"
#include "game/Duels.h"
#include "game/Lottery.h"
#include "game/Quests.h"
#include "game/Referee.h"
#include "game/Rooms.h"
#include "game/Scheduler.h"
#include "game/Shop.h"
#include "game/SoloReferee.h"
#include "game/Tops.h"
#include "game/Tournament.h"
#include "game/World.h"
#include "transport/Certificate.h"
#include "transport/FileHost.h"
#include "transport/GameSocket.h"
#include "transport/PollHost.h"

#include <QTimer>

#include <chrono>
#include <memory>

namespace devserver {

/// The whole server of one run: its state, the table of methods, the three listeners
/// and the keep-alive. Subjects of play register their methods here.
class Server : public QObject {
    Q_OBJECT
public:
    /// The client drops a socket that stays silent for 15 s.
    static constexpr auto keepAlivePeriod = std::chrono::seconds(5);

    explicit Server(Options options, QObject* parent = nullptr);
    ~Server() override;

    /// Makes or loads the certificate and opens the listeners; the error says what failed.
    bool start(QString& error);

    /// The line printed at start: ports, certificate path and seed.
    QByteArray startLine() const;

private:
    void keepAlive();

    Options options_;
    World world_;
    Dispatcher dispatcher_;
    QtScheduler scheduler_;
    // Made after the lobby's news, whose messages come first after a login; declared
    // before the listeners, so that sockets closing on the way down still find them.
    std::unique_ptr<Referee> referee_;
    std::unique_ptr<Rooms> rooms_;
    std::unique_ptr<Duels> duels_;
    std::unique_ptr<SoloReferee> soloReferee_;
    std::unique_ptr<Lottery> lottery_;
    // Declared before the tournament, which feeds one of them, so that they outlast it.
    std::unique_ptr<Tops> tops_;
    std::unique_ptr<Tournament> tournament_;
    std::unique_ptr<Banners> banners_;
    std::unique_ptr<Quests> quests_;
    std::unique_ptr<Bonuses> bonuses_;
    std::unique_ptr<Shop> shop_;
    std::optional<TlsIdentity> identity_;
    std::unique_ptr<GameSocket> gameSocket_;
    std::unique_ptr<PollHost> pollHost_;
    std::unique_ptr<FileHost> fileHost_;
    QTimer keepAlive_;
};

} // namespace devserver
