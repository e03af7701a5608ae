/*
 * Asks the platform for a push token and keeps each one that arrives, escaped, before completed()
 * tells listeners to read it.
 */
#include "core/push/GCMP.h"

GCMP::GCMP(Hub& hub)
    : hub_(hub)
{
    connect(&hub.platform().push(), &Push::token, this, [this](const QString& token) {
        gcmDeviceID_ = escape(token);
        guarded(hub_.clock(), "GCMP.onToken", [this] { emit completed(); });
    });
}

void GCMP::registerDevice(const QString& senderId) { hub_.platform().push().registerDevice(senderId); }

QString GCMP::escape(QString token)
{
    // Only the first of each sign is replaced: "<a><b>" becomes "&lt;a&gt;<b>".
    if (const qsizetype lt = token.indexOf(u'<'); lt >= 0)
        token.replace(lt, 1, QStringLiteral("&lt;"));
    if (const qsizetype gt = token.indexOf(u'>'); gt >= 0)
        token.replace(gt, 1, QStringLiteral("&gt;"));
    return token;
}
