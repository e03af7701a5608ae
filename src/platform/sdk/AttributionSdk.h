#pragma once

#include <QObject>
#include <QString>

/// The attribution analytics: told the application's token and the environment that
/// its reports count in, it reports the installs and sessions by itself once started.
class AttributionSdk : public QObject {
    Q_OBJECT
public:
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Verbose, Info, Warnings, Errors };

    using QObject::QObject;

    virtual void configure(const QString& appToken, Environment environment) = 0;
    virtual void setLogLevel(LogLevel level) = 0;
    virtual void start() = 0;
};
