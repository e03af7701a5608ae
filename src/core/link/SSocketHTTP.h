#pragma once

#include "core/Hub.h"
#include "core/link/Call.h"
#include "core/link/SocketEvent.h"
#include "core/link/TweenQueue.h"
#include "platform/Timer.h"

#include <QJsonArray>
#include <QObject>
#include <QPointer>

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <vector>

/// Subscription priorities on the link: higher runs first, equal ones in the order in
/// which they subscribed.
namespace Priority {
constexpr int Highest = std::numeric_limits<qint32>::max();
constexpr int Default = 0;
constexpr int Lowest = std::numeric_limits<qint32>::min();
} // namespace Priority

/// The one link to the game server: JSON calls out, server messages and replies in,
/// over a framed TCP socket or, as the fall-back, HTTPS polling. It logs in, holds
/// the login token, watches the link for silence, turns a lost link into the "close"
/// event and comes back when asked. What each message means belongs to its subscribers.
class SSocketHTTP : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isHTTP READ isHTTP NOTIFY isHTTPChanged)
    Q_PROPERTY(bool connectedAndAuth READ connectedAndAuth NOTIFY connectedAndAuthChanged)
    TESSELO_SERVICE(SSocketHTTP)
public:
    using Handler = std::function<void(const SocketEvent&)>;

    static constexpr char frameEnd = '\x03';
    static constexpr qsizetype maxFrame = 16 * 1024 * 1024;
    static constexpr auto silenceLimit = 15s;
    static constexpr auto pollPeriod = 3s;
    static constexpr auto pollAfterResponse = 500ms;
    static constexpr auto reconnectAfterRefusedToken = 100ms;
    static constexpr auto securityRetrySpacing = 1s;
    static constexpr int socketAttemptsBeforeHTTP = 2;

    explicit SSocketHTTP(Hub& hub);
    ~SSocketHTTP() override;

    // Subscribing. A subscription ends when its owner is destroyed.
    void addEventListener(
        const QString& name, const QObject* owner, Handler handler, int priority = Priority::Default);
    void removeEventListener(const QString& name, const QObject* owner);

    /// Sends one request; dropped without a trace while the link is down.
    void call(const QString& method, const QJsonArray& params = {}, bool isLog = false,
        const QVariant& customParams = {});

    void connectAndAuth(const QString& token = {}, const QString& host = {}, int port = -1,
        const QString& socialKey1 = {}, const QString& socialKey2 = {});
    void auth();
    void reconnect(bool fresh = false);
    void close();
    void resetToken() { token_.clear(); }
    /// One poll now, in HTTPS mode only.
    void pingHTTP();
    /// One poll after delay, cancelled by the next connect.
    void pingHTTPLater(Clock::Ms delay);

    bool connected() const;
    bool isHTTP() const { return isHTTP_; }
    bool connectedAndAuth() const { return connectedAndAuth_; }
    const QString& token() const { return token_; }
    const QString& host() const { return host_; }
    int port() const { return port_; }
    int authErrorCode() const { return authErrorCode_; }
    int closes() const { return closes_; }
    const QString& closeReason() const { return closeError_; }
    const CallRegistry& calls() const { return calls_; }
    TweenQueue& tweenQueue() { return tweenQueue_; }

    /// Dispatches an event to its subscribers now.
    void dispatch(const SocketEvent& event);

signals:
    void isHTTPChanged();
    void connectedAndAuthChanged();

private:
    struct Listener {
        QPointer<const QObject> owner;
        bool hasOwner;
        Handler handler;
        int priority;
        bool removed = false;
    };

    void setConnectedAndAuth(bool value);
    void setHTTP(bool value);
    void openConnection();
    QJsonArray credentials() const;
    enum class Response { Read, Ignore };
    void send(const QString& method, const QByteArray& json, Response response = Response::Read);
    void post(const QByteArray& body, Response response = Response::Read);
    QUrl requestUrl() const;
    void onResponse(quint64 generation, const HttpReply& reply);
    void onChunk(const QByteArray& chunk);
    bool parseString(const QByteArray& text);
    void parseObject(const QJsonValue& object);
    void deliver(SocketEvent event);
    void cancelLaterPolls();
    void stopTimers();
    void rejectOversized(const QString& what);
    void restartSilence();
    void watchSilence(Clock::Ms wait);
    void stopSilence();
    void reconnectAfterSecurityError();
    void emptyQueues();

    void onAuth(const SocketEvent& event);
    void onClose(const SocketEvent& event);
    void onPing(const SocketEvent& event);
    void onSetTempAuthToken(const SocketEvent& event);
    void onIncorrectAuthToken();
    void showUpdateDialog();

    Hub& hub_;
    std::map<QString, std::vector<std::shared_ptr<Listener>>> listeners_;
    CallRegistry calls_;
    TweenQueue tweenQueue_;

    QString token_;
    QString host_;
    int port_ = 0;
    bool isHTTP_ = false;
    bool connectedAndAuth_ = false;
    int connectToSocketCounter_ = 0;
    int closes_ = 0;
    QString closeError_;
    int authErrorCode_ = 0;
    QByteArray ba_;
    /// Counts connection attempts; what an older attempt reports is ignored.
    quint64 generation_ = 0;

    Clock::Handle timerPing_ = 0;
    Clock::Ms silenceDeadline_{0};
    Timer timerPingHTTP_;
    std::vector<Clock::Handle> laterPolls_;
    Clock::Handle securityRetry_ = 0;
    Clock::Ms lastSecurityRetry_{-1'000'000};
};

/// The running client's link.
inline SSocketHTTP& link() { return SSocketHTTP::getInstance(); }
