#pragma once

#include "core/link/Call.h"
#include "core/link/Payload.h"

#include <QJsonValue>
#include <QString>

#include <memory>
#include <optional>

/// The error of a refused call.
struct ReplyError {
    QJsonValue code;
    QString message;

    qint32 codeInt() const { return payload::toInt32(code); }
};

/// One server message, or the reply to one of the client's calls, as its subscribers
/// see it. type is the message name or the name of the call answered; only replies
/// carry call, and a reply carries either result or error.
struct SocketEvent {
    QString type;
    QJsonValue params;
    std::shared_ptr<const Call> call;
    std::optional<QJsonValue> result;
    std::optional<ReplyError> error;

    bool isReply() const { return call != nullptr; }
    /// Element i of params.
    QJsonValue param(int index) const { return payload::at(params, index); }
};
