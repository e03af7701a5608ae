#include "Driver.h"

#include "app/ClientWindow.h"
#include "app/Launch.h"

#include <cstdio>

namespace {

/// Standard output carries the answers alone; every message of Qt and QML goes to
/// standard error.
void toStandardError(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QString line = qFormatLogMessage(type, context, message);
    std::fprintf(stderr, "%s\n", qPrintable(line));
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(toStandardError);
    return launchClient(argc, argv, [](ClientWindow& client) { new Driver(client.window(), &client); });
}
