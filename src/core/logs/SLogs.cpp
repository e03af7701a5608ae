/*
 * Sends remote lines through the link if level_ admits them, and gathers breadcrumbs in text_,
 * which goes whole to the application after each change. Other code fills the two diagnostics
 * records through their accessors; a login reply sends them through log().
 */
#include "core/logs/SLogs.h"

#include "core/AppHost.h"
#include "core/global/SDate.h"
#include "core/link/SSocketHTTP.h"

#include <QJsonDocument>

namespace {
// The application's hooks show the local text; a hook that fails leaves it unshown.
// Its failure is not reported: the report is itself a breadcrumb, which would call
// the same hook again.
template <class F> void quietly(F&& hook)
{
    try {
        hook();
    } catch (...) { }
}
} // namespace

SLogs::SLogs(Hub& hub)
    : hub_(hub)
{
    SSocketHTTP& link = SSocketHTTP::getInstance();
    link.addEventListener("setLogLevel", this, [this](const SocketEvent& e) {
        assign(level_, int(payload::toInt32(e.param(0))), this, &SLogs::levelChanged);
    });
    // Lowest priority runs this after the other "auth" subscribers, so what they write to the
    // records is included.
    link.addEventListener(
        "auth", this, [this](const SocketEvent& e) { onAuth(e); }, Priority::Lowest);
}

void SLogs::log(const QString& text, int level)
{
    // At the initial INFO (3), a DEBUG (4) line is dropped and a WARN (2) line goes out.
    if (level_ == LogLevel::DISABLED || level > level_)
        return;
    const QString date = SDate::getInstance().getDateTimeStringUTC(hub_.clock().wallMs());
    SSocketHTTP::getInstance().call("log", QJsonArray{level, date, text});
}

void SLogs::add(const QString& text)
{
    text_ += text + u'\n';
    emit textChanged();
    quietly([this] { hub_.app().log(text_); });
}

void SLogs::show()
{
    quietly([this] { hub_.app().showLog(); });
}

void SLogs::hide()
{
    quietly([this] { hub_.app().hideLog(); });
}

void SLogs::clear()
{
    text_.clear();
    emit textChanged();
    quietly([this] { hub_.app().log(text_); });
}

void SLogs::renewRecords()
{
    closeLog_ = {};
    authLog_ = {};
}

void SLogs::onAuth(const SocketEvent& event)
{
    // A successful login reports only if closeLog_ holds "time"; a refused one does so regardless.
    if (!event.error && !closeLog_.contains("time"))
        return;
    const QJsonObject diagnostics{{"closeLog", closeLog_}, {"authLog", authLog_}};
    const QByteArray json = QJsonDocument(diagnostics).toJson(QJsonDocument::Compact);
    // Sent at INFO, so a server level of WARN or lower suppresses the diagnostics too.
    log(QStringLiteral("_logBegin_") + QString::fromUtf8(json) + QStringLiteral("_logEnd_"), LogLevel::INFO);
}
