#pragma once

#include "platform/sdk/AttributionSdk.h"

/// The attribution analytics on the desktop: it contacts nobody and only keeps how it
/// was set up. The token stays in memory.
class DesktopAttributionSdk : public AttributionSdk {
    Q_OBJECT
public:
    using AttributionSdk::AttributionSdk;

    void configure(const QString& appToken, Environment environment) override
    {
        token_ = appToken;
        environment_ = environment;
    }
    void setLogLevel(LogLevel level) override { level_ = level; }
    void start() override { started_ = !token_.isEmpty(); }

    const QString& token() const { return token_; }
    Environment environment() const { return environment_; }
    LogLevel logLevel() const { return level_; }
    bool started() const { return started_; }

private:
    QString token_;
    Environment environment_ = Environment::Sandbox;
    LogLevel level_ = LogLevel::Info;
    bool started_ = false;
};
