#pragma once

#include <QString>

#include <stdexcept>

/// A failure of the social connector: a message and the numeric id that says which.
/// It is thrown by init and carried by events that report a refused request.
class SocError : public std::runtime_error {
public:
    static constexpr int NOT_INITIALIZED = 1;
    static constexpr int ALREADY_INITIALIZED = 2;
    static constexpr int WRONG_PARAM = 3;
    static constexpr int CANCEL = 4;
    static constexpr int FAIL = 5;
    static constexpr int NEEDS_LOGIN = 6;

    SocError(const QString& message, int errorID)
        : std::runtime_error(message.toStdString())
        , errorID_(errorID)
    { }

    QString message() const { return QString::fromStdString(what()); }
    int errorID() const { return errorID_; }

private:
    int errorID_;
};
