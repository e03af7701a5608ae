/*
 * Answers through Qt's locale, desktop and clipboard services.
 */
#include "platform/Device.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>

// The name joins language and territory: en_US gives en.
QString DesktopDevice::languageCode() const { return QLocale().name().section(u'_', 0, 0); }

void DesktopDevice::openUrl(const QUrl& url) { QDesktopServices::openUrl(url); }

void DesktopDevice::copyToClipboard(const QString& text)
{
    if (auto* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}
