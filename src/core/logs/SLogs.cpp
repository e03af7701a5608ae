#include "core/logs/SLogs.h"

#include "core/AppHost.h"
#include "core/global/SDate.h"
#include "core/link/SSocketHTTP.h"

#include <QJsonDocument>

SLogs::SLogs(Hub& hub)
    : hub_(hub)
{
    SSocketHTTP& link = SSocketHTTP::getInstance();
    link.addEventListener("setLogLevel", this, [this](const SocketEvent& e) {
        assign(level_, int(payload::toInt32(e.param(0))), this, &SLogs::levelChanged);
    });
    link.addEventListener(
        "auth", this, [this](const SocketEvent& e) { onAuth(e); }, Priority::Lowest);
}

void SLogs::log(const QString& text, int level)
{
    if (level_ == LogLevel::DISABLED || level > level_)
        return;
    const QString date = SDate::getInstance().getDateTimeStringUTC(hub_.clock().wallMs());
    SSocketHTTP::getInstance().call("log", QJsonArray{level, date, text});
}

void SLogs::add(const QString& text)
{
    text_ += text + u'\n';
    emit textChanged();
    guarded(hub_.clock(), "SLogs.add", [this] { hub_.app().log(text_); });
}

void SLogs::show()
{
    guarded(hub_.clock(), "SLogs.show", [this] { hub_.app().showLog(); });
}

void SLogs::hide()
{
    guarded(hub_.clock(), "SLogs.hide", [this] { hub_.app().hideLog(); });
}

void SLogs::clear()
{
    text_.clear();
    emit textChanged();
    guarded(hub_.clock(), "SLogs.clear", [this] { hub_.app().log(text_); });
}

void SLogs::renewRecords()
{
    closeLog_ = {};
    authLog_ = {};
}

void SLogs::onAuth(const SocketEvent& event)
{
    if (!event.error && !closeLog_.contains("time"))
        return;
    const QJsonObject diagnostics{{"closeLog", closeLog_}, {"authLog", authLog_}};
    const QByteArray json = QJsonDocument(diagnostics).toJson(QJsonDocument::Compact);
    log(QStringLiteral("_logBegin_") + QString::fromUtf8(json) + QStringLiteral("_logEnd_"), LogLevel::INFO);
}
