/*
 * Collects a match's chat from the server's messages. Received texts, the player's own sent texts
 * and gifts become entries that pass through add, which dates them and limits their number; a new
 * game empties the list and shows the chat, and leaving the game state hides it.
 */
#include "services/match/SChat.h"

#include "core/global/SGlobal.h"
#include "core/link/SSocketHTTP.h"
#include "core/records/SLobby.h"
#include "core/registry/CC.h"

namespace {

using namespace payload;

// Searches from the end, so of several smiles with the same value the last one wins; null when
// none matches.
template <class Field> std::shared_ptr<Smile> findSmile(const QString& wanted, Field field)
{
    const auto& smiles = CC::getInstance().acSmiles().items();
    for (auto it = smiles.rbegin(); it != smiles.rend(); ++it) {
        if ((**it).*field == wanted)
            return *it;
    }
    return nullptr;
}

/// Where a gift notice carries the address of the gift's picture.
constexpr int giftPictureIndex = 8;

} // namespace

SChat::SChat(Hub& hub)
    : hub_(hub)
{
    SGlobal& global = SGlobal::getInstance();
    const auto followState = [this, &global] {
        if (global.state() != SGlobal::GAME)
            setVisible(false);
    };
    connect(&global, &SGlobal::stateChanged, this, followState);
    // Applies the current state at once, as the signal only reports later changes.
    followState();

    SSocketHTTP& server = link();
    server.addEventListener(QStringLiteral("imReceived"), this,
        [this](const SocketEvent& e) { addMessage(toReal(e.param(0)), toText(e.param(1))); });
    // The player's own text appears only once the server has answered without an error; it is read
    // back from the call, whose second parameter carries it.
    server.addEventListener(QStringLiteral("sendIM"), this, [this](const SocketEvent& reply) {
        if (!reply.error && reply.call)
            addMessage(SLobby::getInstance().userInfo().uid(), toText(at(reply.call->params, 1)));
    });
    server.addEventListener(QStringLiteral("giftReceived"), this, [this](const SocketEvent& e) {
        if (e.error)
            return;
        auto gift = std::make_shared<ChatEntry>();
        gift->iconURI = toText(e.param(giftPictureIndex));
        add(std::move(gift));
    });
    server.addEventListener(QStringLiteral("startGame"), this, [this](const SocketEvent& e) {
        if (e.error)
            return;
        acChat_.clear();
        setVisible(true);
    });
}

void SChat::addMessage(double uid, const QString& text)
{
    auto message = std::make_shared<ChatEntry>();
    message->uid = uid;
    message->text = text;
    add(std::move(message));
}

void SChat::add(std::shared_ptr<ChatEntry> entry)
{
    if (disabled_)
        return;
    // Makes room before appending: the oldest entries go first, so that the new one fits within
    // maxEntries.
    while (acChat_.count() >= maxEntries)
        acChat_.removeAt(0);
    entry->date = QDateTime::fromMSecsSinceEpoch(hub_.clock().wallMs());
    acChat_.append(std::move(entry));
}

std::shared_ptr<Smile> SChat::getSmileByText(const QString& text) { return findSmile(text, &Smile::code); }

std::shared_ptr<Smile> SChat::getSmileByIcon(const QString& icon) { return findSmile(icon, &Smile::picture); }
