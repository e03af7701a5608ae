#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace devserver {

/// Error codes that the client reacts to; anything else it only records.
namespace ErrorCode {
constexpr int SocialRefused = 300;
constexpr int UnknownToken = 302;
constexpr int WrongProtocol = 305;
} // namespace ErrorCode

/// The protocol version this server speaks; a client that names another is refused.
inline const QString serverVersion = QStringLiteral("2016.02.16");

/// The error message on which the client forgets its token and logs in afresh.
inline const QString incorrectAuthToken = QStringLiteral("IncorrectAuthToken");

struct ServerError {
    int code = 0;
    QString message;
};

/// What a handler answers: a result, an error, or nothing at all.
struct Reply {
    enum class Kind { None, Result, Error };
    Kind kind = Kind::None;
    QJsonValue result;
    ServerError error;

    static Reply none() { return {}; }
    static Reply ok(QJsonValue value) { return {Kind::Result, std::move(value), {}}; }
    static Reply fail(int code, QString message) { return {Kind::Error, {}, {code, std::move(message)}}; }
};

/// {"method", "params"}: a message that the server sends of its own accord.
inline QJsonObject serverMessage(const QString& method, const QJsonArray& params = {})
{
    return {{"method", method}, {"params", params}};
}

/// {"id", "result"} or {"id", "error": {"code", "message"}}.
inline QJsonObject replyEnvelope(const QJsonValue& id, const Reply& reply)
{
    if (reply.kind == Reply::Kind::Error) {
        return {
            {"id", id}, {"error", QJsonObject{{"code", reply.error.code}, {"message", reply.error.message}}}};
    }
    return {{"id", id}, {"result", reply.result}};
}

} // namespace devserver
