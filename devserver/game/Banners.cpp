/*
 * Sends the economy's banners and promos after each successful login. They are read from the world
 * at that moment, so an economy loaded after construction is the one sent.
 */
#include "game/Banners.h"

#include "game/Peer.h"
#include "game/Protocol.h"

namespace devserver {

Banners::Banners(Dispatcher& dispatcher, World& world)
    : world_(world)
{
    dispatcher.after(QStringLiteral("auth"), [this](Context& context, const QJsonArray&, const Reply& reply) {
        if (reply.kind != Reply::Kind::Result || !context.player)
            return;
        context.peer.deliver(serverMessage(QStringLiteral("setPopups"), world_.economy.banners));
        context.peer.deliver(serverMessage(QStringLiteral("setPromos"), world_.economy.promos));
    });
}

} // namespace devserver
