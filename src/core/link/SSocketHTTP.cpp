/*
 * Keeps one logical link to the server over either a socket or HTTP polling, as isHTTP_ says.
 * Bytes from both ways are cut into frames at frameEnd, parsed as JSON and turned into events,
 * which reach the listeners directly on a socket and through tweenQueue_ over HTTP. Opening a
 * connection leads to auth, and the token it yields goes with later posts. The link hears its own
 * auth and close events at the highest priority, so its state is updated before ordinary listeners
 * run. generation_ rises in openConnection() and close(), which lets late replies and leftover
 * frames of an old connection be recognised and dropped.
 */
#include "core/link/SSocketHTTP.h"

#include "core/AppHost.h"
#include "core/Browser.h"
#include "core/global/SGlobal.h"
#include "core/logs/SLogs.h"
#include "core/popups/SPopUps.h"
#include "core/popups/SPopUpsSmall.h"
#include "core/records/SLobby.h"
#include "core/registry/CC.h"
#include "core/social/ISoc.h"
#include "core/texts/SLocals.h"

#include <QJsonDocument>
#include <QRandomGenerator>
#include <QUrl>

namespace {
const QString closeEvent = QStringLiteral("close");
const QString authMethod = QStringLiteral("auth");

// Incoming events of these names are held back over polling, as they would be paced by
// the animations of a live socket.
bool isPacedMessage(const QString& name)
{
    return name == QLatin1String("opponentThrow") || name == QLatin1String("opponentChoiceCombination");
}
} // namespace

SSocketHTTP::SSocketHTTP(Hub& hub)
    : hub_(hub)
    , tweenQueue_(hub.clock())
    , timerPingHTTP_(hub.clock(), pollPeriod)
{
    Socket& socket = hub_.platform().socket();
    // An opened socket logs in by itself, so a caller of connectAndAuth() has no second step to
    // take.
    connect(&socket, &Socket::connected, this,
        [this] { guarded(hub_.clock(), "SSocketHTTP.onConnect", [this] { auth(); }); });
    connect(&socket, &Socket::received, this, [this](const QByteArray& chunk) {
        guarded(hub_.clock(), "SSocketHTTP.onSocketData", [&] { onChunk(chunk); });
    });
    connect(&socket, &Socket::closed, this, [this] {
        guarded(hub_.clock(), "SSocketHTTP.onClose", [this] {
            stopTimers();
            dispatch(SocketEvent{closeEvent});
        });
    });
    connect(&socket, &Socket::ioError, this, [this](const QString&) {
        guarded(hub_.clock(), "SSocketHTTP.onIOError", [this] {
            // The reason is set before close(), which writes it to the log.
            closeError_ = QStringLiteral("onIOError");
            close();
        });
    });
    connect(&socket, &Socket::securityError, this, [this](const QString&) {
        guarded(hub_.clock(), "SSocketHTTP.onSecurityError", [this] {
            closeError_ = QStringLiteral("onSecurityError");
            reconnectAfterSecurityError();
        });
    });
    connect(&timerPingHTTP_, &Timer::tick, this,
        [this] { guarded(hub_.clock(), "SSocketHTTP.onTimerPingHTTP", [this] { pingHTTP(); }); });

    addEventListener(
        authMethod, this, [this](const SocketEvent& e) { onAuth(e); }, Priority::Highest);
    addEventListener(
        closeEvent, this, [this](const SocketEvent& e) { onClose(e); }, Priority::Highest);
    addEventListener(QStringLiteral("ping"), this, [this](const SocketEvent& e) { onPing(e); });
    addEventListener(
        QStringLiteral("setTempAuthToken"), this, [this](const SocketEvent& e) { onSetTempAuthToken(e); });
}

SSocketHTTP::~SSocketHTTP()
{
    // The clock and the socket belong to the hub, so whatever this object left with them is
    // withdrawn before its members go.
    stopTimers();
    for (auto handle : laterPolls_)
        hub_.clock().cancel(handle);
    hub_.clock().cancel(securityRetry_);
    hub_.platform().socket().disconnect(this);
}

// Subscriptions -------------------------------------------------------------------

void SSocketHTTP::addEventListener(const QString& name, const QObject* owner, Handler handler, int priority)
{
    auto& list = listeners_[name];
    auto listener
        = std::make_shared<Listener>(Listener{owner, owner != nullptr, std::move(handler), priority});
    // After every listener of the same or a higher priority.
    auto at = std::find_if(list.begin(), list.end(), [&](const auto& l) { return l->priority < priority; });
    // The list stays sorted from high to low. With priorities 5, 0, 0 a new 5 goes second and a
    // new 0 goes last.
    list.insert(at, std::move(listener));
}

void SSocketHTTP::removeEventListener(const QString& name, const QObject* owner)
{
    auto it = listeners_.find(name);
    if (it == listeners_.end())
        return;
    auto& list = it->second;
    for (auto& l : list) {
        // The mark reaches a dispatch under way, whose snapshot shares these listeners; erasing
        // them from the list alone would not stop their delivery.
        if (l->owner == owner)
            l->removed = true;
    }
    std::erase_if(list, [](const auto& l) { return l->removed; });
}

void SSocketHTTP::dispatch(const SocketEvent& event)
{
    auto it = listeners_.find(event.type);
    if (it == listeners_.end())
        return;
    // Handlers may subscribe and unsubscribe while the event is delivered: those who
    // leave are skipped, those who come wait for the next event.
    const auto snapshot = it->second;
    for (const auto& listener : snapshot) {
        if (listener->removed)
            continue;
        // An owner that was given but now reads null has been destroyed, and its handler may still
        // refer to it. hasOwner tells this case from a listener subscribed without an owner, which
        // goes on being served.
        if (listener->hasOwner && !listener->owner) {
            listener->removed = true;
            continue;
        }
        guarded(hub_.clock(), qPrintable(QStringLiteral("SSocketHTTP; ") + event.type),
            [&] { listener->handler(event); });
    }
    // Looked up again, as handlers may have changed listeners_ during the delivery.
    auto again = listeners_.find(event.type);
    if (again != listeners_.end())
        std::erase_if(again->second, [](const auto& l) { return l->removed; });
}

// Sending -------------------------------------------------------------------------

bool SSocketHTTP::connected() const { return isHTTP_ || hub_.platform().socket().isOpen(); }

void SSocketHTTP::call(
    const QString& method, const QJsonArray& params, bool isLog, const QVariant& customParams)
{
    // A request made without a link is dropped, not queued, and uses up no id.
    if (!connected())
        return;
    if (isLog) {
        // A log request has no id and is not registered, so no reply can be matched to it. Its
        // params travel as one JSON text inside the envelope: the array [1,2] is sent as the
        // string "[1,2]".
        const QJsonObject envelope{{"method", method},
            {"params", QString::fromUtf8(QJsonDocument(params).toJson(QJsonDocument::Compact))}};
        send(method, QJsonDocument(envelope).toJson(QJsonDocument::Compact), Response::Ignore);
        return;
    }
    // Registered before it is sent, so that the reply finds its call however soon it comes.
    const auto made = calls_.make(method, params, customParams);
    const QJsonObject envelope{{"method", method}, {"params", params}, {"id", made->id}};
    send(method, QJsonDocument(envelope).toJson(QJsonDocument::Compact));
}

void SSocketHTTP::send(const QString& method, const QByteArray& json, Response response)
{
    if (!isHTTP_) {
        hub_.platform().socket().write(json);
        return;
    }
    // The poll timer starts over on each send, even when the test below drops the request.
    timerPingHTTP_.restart();
    // Until a token is known only auth may go out over HTTP; other requests are dropped here.
    if (method == authMethod || !token_.isEmpty())
        post(json, response);
}

QUrl SSocketHTTP::requestUrl() const
{
    // The wall time makes the address change from one request to the next, so a cached answer to
    // an earlier one is not taken for the reply.
    QString address = hub_.app().httpURL() + QStringLiteral("?d=") + QString::number(hub_.clock().wallMs());
    if (!token_.isEmpty())
        address += QStringLiteral("&token=") + token_;
    return QUrl(address);
}

void SSocketHTTP::post(const QByteArray& body, Response response)
{
    const QUrl url = requestUrl();
    // Without a server address there is nowhere to post to: such a request never starts.
    if (!url.isValid() || url.isRelative())
        return;
    // The number of the connection travels with the request, and onResponse() compares it with the
    // number then in force.
    const quint64 generation = generation_;
    hub_.platform().http().post(
        url, body, {{"pragma", "no-cache"}}, this, [this, generation, response](const HttpReply& reply) {
            // Errors are ignored here too, so a failed log request does not close the link.
            if (response == Response::Ignore)
                return;
            guarded(hub_.clock(), "SSocketHTTP.onResponse", [&] { onResponse(generation, reply); });
        });
}

void SSocketHTTP::onResponse(quint64 generation, const HttpReply& reply)
{
    // The reply belongs to a connection since closed or replaced, or the link has gone back to the
    // socket. Acting on its error would close the wrong connection.
    if (generation != generation_ || !isHTTP_)
        return;
    switch (reply.status) {
    case HttpReply::Status::SecurityError:
        closeError_ = QStringLiteral("onSecurityErrorHTTP");
        close();
        // An I/O error only closes the link here, while a security error also schedules a new
        // connection.
        reconnectAfterSecurityError();
        return;
    case HttpReply::Status::IoError:
        closeError_ = QStringLiteral("onIOErrorHTTP");
        close();
        return;
    case HttpReply::Status::TooLarge:
        rejectOversized(QStringLiteral("response"));
        return;
    case HttpReply::Status::Ok:
        break;
    }
    // A reply that arrived without error must still keep to the limit that holds for a socket
    // frame.
    if (reply.body.size() > maxFrame) {
        rejectOversized(QStringLiteral("response"));
        return;
    }
    // An empty answer brings no early follow-up; the next poll is left to the regular timer.
    if (reply.body.isEmpty())
        return;
    qsizetype start = 0;
    // The last piece needs no frameEnd after it. When the body does end with one, start equals the
    // size, the piece is empty and skipped, and start then passes the size and ends the loop.
    while (start <= reply.body.size()) {
        qsizetype end = reply.body.indexOf(frameEnd, start);
        if (end < 0)
            end = reply.body.size();
        const QByteArrayView piece(reply.body.constData() + start, end - start);
        start = end + 1;
        if (piece.isEmpty())
            continue;
        if (!parseString(piece.toByteArray())) {
            closeError_ = QStringLiteral("JSON");
            close();
            return;
        }
        // Handling a piece may have closed or replaced the connection, and the remaining pieces
        // must not reach the new one.
        if (generation != generation_)
            return;
    }
    // A body with content may be followed by more, so an extra poll is scheduled besides the
    // regular ones.
    pingHTTPLater(pollAfterResponse);
}

// Receiving over the socket ---------------------------------------------------------

void SSocketHTTP::onChunk(const QByteArray& chunk)
{
    // Data has arrived, so the socket works: the count of attempts that leads to HTTP starts from
    // zero again.
    connectToSocketCounter_ = 0;
    restartSilence();
    const quint64 generation = generation_;
    qsizetype start = 0;
    while (start < chunk.size()) {
        const qsizetype end = chunk.indexOf(frameEnd, start);
        if (end < 0) {
            // An unfinished frame waits in ba_ for the next chunk: "AB" followed by "C" and a
            // frameEnd gives the single frame "ABC".
            ba_.append(chunk.constData() + start, chunk.size() - start);
            break;
        }
        ba_.append(chunk.constData() + start, end - start);
        start = end + 1;
        if (ba_.isEmpty())
            continue;
        // The oversized frame is left in ba_ so that the test after the loop rejects it. The same
        // test catches an unfinished frame that has grown too long over several chunks.
        if (ba_.size() > maxFrame)
            break;
        // ba_ is emptied before the handlers run, so the next frame starts clean whatever they do.
        const QByteArray frame = std::exchange(ba_, {});
        if (!parseString(frame)) {
            closeError_ = QStringLiteral("JSON");
            close();
            return;
        }
        // A handler closed the link or started a new connection: the rest of the chunk
        // belongs to the old one.
        if (generation != generation_ || !hub_.platform().socket().isOpen())
            return;
    }
    if (ba_.size() > maxFrame) {
        ba_.clear();
        rejectOversized(QStringLiteral("frame"));
    }
}

void SSocketHTTP::rejectOversized(const QString& what)
{
    // Too big to echo: the line names the limit instead of the text.
    SLogs::getInstance().log(
        QStringLiteral("SSocketHTTP.parseString, Error JSON: %1 over 16 MiB").arg(what), LogLevel::ERROR);
    closeError_ = QStringLiteral("JSON");
    close();
}

bool SSocketHTTP::parseString(const QByteArray& text)
{
    const auto parsed = payload::parse(text);
    if (!parsed) {
        SLogs::getInstance().log(
            QStringLiteral("SSocketHTTP.parseString, Error JSON: ") + QString::fromUtf8(text),
            LogLevel::ERROR);
        return false;
    }
    // From here the frame counts as handled, even when nothing in it can be acted on. Only text
    // that is not JSON makes the callers close the link.
    parseObject(*parsed);
    return true;
}

void SSocketHTTP::parseObject(const QJsonValue& object)
{
    using namespace payload;
    const QJsonValue error = field(object, QStringLiteral("error"));
    // A refused token concerns the whole link, so it is looked for before the message is taken as
    // an event or a reply.
    if (truthy(error)
        && toText(field(error, QStringLiteral("message"))) == QLatin1String("IncorrectAuthToken")) {
        onIncorrectAuthToken();
        return;
    }
    const QString method = toText(field(object, QStringLiteral("method")));
    // A method name marks a message the server sent of its own accord; without one the object can
    // only be a reply, found by its id.
    if (!method.isEmpty()) {
        deliver(SocketEvent{method, field(object, QStringLiteral("params"))});
        return;
    }
    const QJsonValue idValue = field(object, QStringLiteral("id"));
    // Ids start at 1, so a missing, zero or unreadable id belongs to no call.
    if (toReal(idValue) <= 0)
        return;
    // As text, the number 7 and the string "7" give the same key.
    const QString key = toText(idValue);
    const auto call = calls_.getByName(key);
    if (!call)
        return;
    SocketEvent event{call->name};
    event.call = call;
    // The presence of the key decides, not its value: a null result is still a success and wins
    // over an error. A reply with neither is ignored and its call stays registered.
    if (has(object, QStringLiteral("result"))) {
        event.result = field(object, QStringLiteral("result"));
    } else if (truthy(error)) {
        event.error = ReplyError{
            field(error, QStringLiteral("code")), toText(field(error, QStringLiteral("message")))};
    } else {
        return;
    }
    deliver(std::move(event));
    // A second reply with this id will find no call. The event holds its own pointer to the call,
    // so handlers that run later from the queue can still read it.
    calls_.removeByName(QString::number(call->id));
}

void SSocketHTTP::deliver(SocketEvent event)
{
    if (!isHTTP_) {
        dispatch(event);
        return;
    }
    // The delay lies from 1.5 up to, but not including, 2.5: a draw of 0.25 gives 1.75. Other
    // messages get 0 but still go through the queue, instead of being dispatched directly past a
    // message held back there.
    const double delay = isPacedMessage(event.type) ? 1.5 + QRandomGenerator::global()->generateDouble() : 0;
    // Shared because the queued function may run after this one has returned.
    auto shared = std::make_shared<SocketEvent>(std::move(event));
    tweenQueue_.push(delay, [this, shared](const QVariantList&) { dispatch(*shared); });
}

// Connecting and logging in ---------------------------------------------------------

void SSocketHTTP::connectAndAuth(
    const QString& token, const QString& host, int port, const QString&, const QString&)
{
    // Polls and timers of the previous connection go first, or they would act on the new one.
    cancelLaterPolls();
    stopTimers();
    SPopUps::getInstance().removeAll();
    setConnectedAndAuth(false);
    // An empty token, an empty host and port -1 mean "keep the present value", so a reconnect can
    // repeat the last address.
    if (!token.isEmpty())
        token_ = token;
    if (!host.isEmpty())
        host_ = host;
    if (port != -1)
        port_ = port;
    openConnection();
}

void SSocketHTTP::openConnection()
{
    // From here on replies to posts of the former connection no longer match.
    ++generation_;
    setConnectedAndAuth(false);
    ba_.clear();
    AppHost& app = hub_.app();
    // With an HTTP address but no host or port a socket is impossible, so HTTP is forced even when
    // reconnect() has just chosen the socket.
    if (!app.httpURL().isEmpty() && (app.host().isEmpty() || app.port() == 0))
        setHTTP(true);
    // HTTP has nothing to open, so the login is sent at once; over a socket it waits for the
    // connected signal.
    if (isHTTP_ && !app.httpURL().isEmpty()) {
        hub_.platform().socket().close();
        timerPingHTTP_.stop();
        auth();
        return;
    }
    hub_.platform().socket().connectTo(host_, port_);
}

QJsonArray SSocketHTTP::credentials() const
{
    SGlobal& global = SGlobal::getInstance();
    ISoc& soc = hub_.app().social();
    // The first four entries are always present. The social pair is added only when both the id
    // and the key are known, and the device comes last, so the list has 4 to 7 entries.
    QJsonArray list{global.clientTag(), global.clientVersion(), global.serverVersion(), soc.uidReferrer()};
    const UserInfoKobb& own = SLobby::getInstance().userInfo();
    if (!own.socId().isEmpty() && !soc.key().isEmpty()) {
        list.append(soc.name() + own.socId());
        list.append(soc.key());
    }
    const QString device = hub_.app().deviceId();
    if (!device.isEmpty())
        list.append(QStringLiteral("MD") + device);
    return list;
}

void SSocketHTTP::auth()
{
    setConnectedAndAuth(false);
    stopTimers();
    // Without a link this opens one, and auth() is reached again once it stands. In HTTP mode
    // connected() is true, so the two functions cannot call each other without end.
    if (!connected()) {
        connectAndAuth();
        return;
    }
    // A known token is sent alone in place of the full credentials.
    call(authMethod, token_.isEmpty() ? credentials() : QJsonArray{token_});
}

void SSocketHTTP::reconnect(bool fresh)
{
    // A fresh start forgets the token and the failed attempts, so the next login carries the full
    // credentials.
    if (fresh) {
        setHTTP(false);
        token_.clear();
        connectToSocketCounter_ = 0;
    }
    stopTimers();
    // Sockets come first, and HTTP gets its turn when the attempts are used up. With a limit of 3,
    // say, the fourth reconnect without any data in between goes to HTTP, and the count starts
    // over for the one after it.
    if (connectToSocketCounter_ < socketAttemptsBeforeHTTP) {
        ++connectToSocketCounter_;
        setHTTP(false);
    } else {
        connectToSocketCounter_ = 0;
        setHTTP(true);
    }
    connectAndAuth();
}

void SSocketHTTP::reconnectAfterSecurityError()
{
    // A certificate that stays wrong must not make the link knock in a tight loop.
    if (hub_.clock().pending(securityRetry_))
        return;
    // Only the rest of the spacing is waited for: if it were 10 s and the last retry ran 4 s ago,
    // the next would come in 6 s. Errors that arrive while a retry is pending add no further one.
    const Clock::Ms since = hub_.clock().now() - lastSecurityRetry_;
    const Clock::Ms wait = since >= securityRetrySpacing ? 0ms : securityRetrySpacing - since;
    securityRetry_ = hub_.clock().after(wait, this, [this] {
        lastSecurityRetry_ = hub_.clock().now();
        reconnect();
    });
}

void SSocketHTTP::close()
{
    SLogs::getInstance().log(QStringLiteral("SSocketHTTP.close, error:") + closeError_, LogLevel::WARN);
    setConnectedAndAuth(false);
    // Half a frame from this connection must not be joined to the first bytes of the next.
    ba_.clear();
    if (connected()) {
        stopTimers();
        // A poll still to come would start the poll timer again on a closed link.
        cancelLaterPolls();
        // Raised before the socket closes, so a frame loop still running further up the stack sees
        // that its connection is over.
        ++generation_;
        hub_.platform().socket().close();
    } else {
        // A connect still under way would log a closed link back in behind the
        // overlay's back: it is abandoned before the handlers hear of the close.
        ++generation_;
        hub_.platform().socket().close();
        dispatch(SocketEvent{closeEvent});
    }
    emptyQueues();
}

void SSocketHTTP::emptyQueues()
{
    // What is emptied here are the pop-ups; events already waiting in tweenQueue_ stay.
    SPopUps::getInstance().removeAll();
    SPopUpsSmall::getInstance().removeAll();
    SPopUpsSmall2::getInstance().removeAll();
}

void SSocketHTTP::pingHTTP()
{
    if (!isHTTP_)
        return;
    // Restarted before the token is tested, so polling goes on while there is no token yet.
    timerPingHTTP_.restart();
    // A poll is a post with an empty body; the token in the address tells the server who is
    // asking.
    if (!token_.isEmpty())
        post({});
}

void SSocketHTTP::cancelLaterPolls()
{
    for (auto handle : laterPolls_)
        hub_.clock().cancel(handle);
    laterPolls_.clear();
}

void SSocketHTTP::pingHTTPLater(Clock::Ms delay)
{
    // Polls that have already run are dropped first, or the list would grow with each response.
    std::erase_if(laterPolls_, [this](Clock::Handle h) { return !hub_.clock().pending(h); });
    laterPolls_.push_back(hub_.clock().after(delay, this, [this] { pingHTTP(); }));
}

// Timers ----------------------------------------------------------------------------

void SSocketHTTP::stopTimers()
{
    stopSilence();
    timerPingHTTP_.stop();
}

void SSocketHTTP::restartSilence()
{
    // Every chunk restarts the watch, so it only moves the deadline; the one delayed
    // call looks again when it fires.
    silenceDeadline_ = hub_.clock().now() + silenceLimit;
    // A handle other than 0 means that a watch is already running and will read the new deadline
    // itself.
    if (timerPing_ == 0)
        watchSilence(silenceLimit);
}

void SSocketHTTP::watchSilence(Clock::Ms wait)
{
    timerPing_ = hub_.clock().after(wait, this, [this] {
        // Cleared first, because this call is spent: if it stayed set, restartSilence() would take
        // the watch for a running one and start no other.
        timerPing_ = 0;
        // With a limit of 30 s, say, and chunks at 0 s and 20 s, the call fires at 30 s, finds the
        // deadline at 50 s and waits another 20 s.
        const Clock::Ms left = silenceDeadline_ - hub_.clock().now();
        if (left > 0ms) {
            watchSilence(left);
            return;
        }
        // Silence counts only against an open socket.
        if (isHTTP_ || !hub_.platform().socket().isOpen())
            return;
        closeError_ = QStringLiteral("ping");
        close();
    });
}

void SSocketHTTP::stopSilence()
{
    hub_.clock().cancel(timerPing_);
    timerPing_ = 0;
}

void SSocketHTTP::setConnectedAndAuth(bool value)
{
    assign(connectedAndAuth_, value, this, &SSocketHTTP::connectedAndAuthChanged);
}

void SSocketHTTP::setHTTP(bool value) { assign(isHTTP_, value, this, &SSocketHTTP::isHTTPChanged); }

// Handlers of the link's own messages ------------------------------------------------

void SSocketHTTP::onAuth(const SocketEvent& event)
{
    stopSilence();
    setConnectedAndAuth(true);

    SLogs& logs = SLogs::getInstance();
    SGlobal& global = SGlobal::getInstance();
    QJsonObject& authLog = logs.authLog();
    authLog.insert("time", double(hub_.clock().wallMs()));
    authLog.insert("isHTTP", isHTTP_);
    authLog.insert("globalState", global.state() == SGlobal::GAME ? "GAME" : "LOBBY");
    // The reason for the last close is handed over once, at the next login, and then cleared so
    // that it is not reported again.
    logs.closeLog().insert("error", closeError_);
    closeError_.clear();

    UserInfoKobb& own = SLobby::getInstance().userInfo();
    if (event.result) {
        const double userId = payload::toReal(payload::field(*event.result, QStringLiteral("userId")));
        // A missing, zero or unreadable userId leaves the known user as it was.
        if (userId != 0) {
            own.setUid(userId);
            // Only a guest takes a name and photo derived from the id; a user with a social id
            // keeps their own.
            if (own.socId().isEmpty()) {
                own.setName(UserInfoKobb::getGuestNameFromId(userId));
                own.setPhoto(hub_.app().getPhotoUrl(userId));
            }
        }
    }
    // Written after the update above, so the log names the user of this login.
    authLog.insert("userId", own.uid());
    authLog.insert("userName", own.name());

    if (event.error) {
        setConnectedAndAuth(false);
        stopSilence();
        const qint32 code = event.error->codeInt();
        if (code == 305) {
            token_.clear();
            authErrorCode_ = 305;
            showUpdateDialog();
            return;
        }
        authLog.insert("error", code);
        // Codes 302 and 300 both drop the token, so the next auth() sends the full credentials.
        // Code 300 also starts the social login, if the store says the player has used it. Other
        // codes leave the token in place.
        if (code == 302) {
            token_.clear();
        } else if (code == 300) {
            token_.clear();
            if (global.soLocal().value(QStringLiteral("didLogin")).toBool())
                hub_.app().social().login();
        }
        return;
    }
    if (event.result) {
        const QString authToken = payload::toText(payload::field(*event.result, QStringLiteral("authToken")));
        // A reply without a token keeps the one in use.
        if (!authToken.isEmpty())
            token_ = authToken;
        // The silence watch is for the socket; HTTP has its poll timer instead.
        if (!isHTTP_)
            restartSilence();
    }
}

void SSocketHTTP::showUpdateDialog()
{
    SLocals& texts = SLocals::getInstance();
    // Any tag other than "AND" gets the iOS text and address.
    const bool android = SGlobal::getInstance().clientTag() == QLatin1String("AND");
    const QString text
        = texts.text(android ? "popUpWrongClientProtocolAndroidText" : "popUpWrongClientProtocolIOSText");
    const QString address = texts.text(
        android ? "popUpWrongClientProtocolAndroidUpdateURL" : "popUpWrongClientProtocolIOSUpdateURL");
    DialogOptions options;
    options.title = texts.text("popUpErrorTitle");
    options.labelOk = texts.text("popUpWrongClientProtocolButtonOk");
    options.imageLeft = CC::getInstance().McIconError;
    Hub* hub = &hub_;
    // The handler holds the hub and the address, not this object, so it does not depend on how
    // long the link lives.
    options.onOk = [hub, address] { openExternal(hub->platform().device(), address); };
    SPopUps::getInstance().dialog(CC::getInstance().GroupPopUp, text, std::move(options));
}

void SSocketHTTP::onClose(const SocketEvent&)
{
    setConnectedAndAuth(false);
    // After code 305 the update dialog must stay: emptyQueues() below would remove it. Such a
    // close is neither counted nor logged here.
    if (authErrorCode_ == 305)
        return;
    ++closes_;
    SLogs& logs = SLogs::getInstance();
    logs.renewRecords();
    // Fetched after renewRecords(), so the entries go into the records then in force. The error
    // itself is added by onAuth() at the next login.
    QJsonObject& closeLog = logs.closeLog();
    closeLog.insert("time", double(hub_.clock().wallMs()));
    closeLog.insert("isHTTP", isHTTP_);
    closeLog.insert("globalState", SGlobal::getInstance().state() == SGlobal::GAME ? "GAME" : "LOBBY");
    closeLog.insert("closes", closes_);
    emptyQueues();
}

void SSocketHTTP::onPing(const SocketEvent&)
{
    SLogs::getInstance().log(QStringLiteral("onPing"), LogLevel::DEBUG);
    restartSilence();
}

void SSocketHTTP::onSetTempAuthToken(const SocketEvent& event)
{
    // Over a socket the message is ignored, and the token stays as it was.
    if (!isHTTP_)
        return;
    stopTimers();
    // The token is replaced while the timer is stopped, so the next regular poll already carries
    // the new one. Without params the old token remains.
    if (payload::size(event.params) > 0)
        token_ = payload::toText(event.param(0));
    timerPingHTTP_.restart();
}

void SSocketHTTP::onIncorrectAuthToken()
{
    token_.clear();
    stopTimers();
    // This is not a fresh reconnect, so the count of attempts still decides between socket and
    // HTTP. With the token gone, the login will send the full credentials.
    hub_.clock().after(reconnectAfterRefusedToken, this, [this] { reconnect(); });
}
