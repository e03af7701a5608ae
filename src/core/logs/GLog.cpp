/*
 * Holds the panel's label and visibility, signals their changes, and passes a close on to the log
 * service.
 */
#include "core/logs/GLog.h"

#include "core/logs/SLogs.h"
#include "core/sounds/SSounds.h"
#include "platform/Observable.h"

void GLog::setText(const QString& text) { assign(label_, text, this, &GLog::labelChanged); }

void GLog::add(const QString& line)
{
    // The line feed leads, so the first line added to an empty label follows a blank one.
    label_ += u'\n' + line;
    emit labelChanged();
}

void GLog::clear() { setText({}); }

void GLog::setVisible(bool visible) { assign(visible_, visible, this, &GLog::visibleChanged); }

void GLog::onClose()
{
    SSounds::getInstance().play(QStringLiteral("clickCancel"));
    SLogs::getInstance().hide();
}
