/*
 * Reads the options, starts the server and runs the event loop; bad options exit with 2, a failed
 * start with 1.
 */
#include "Server.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tesselo-devserver"));
    qSetMessagePattern(QStringLiteral("tesselo-devserver %{time hh:mm:ss.zzz} %{message}"));

    auto parsed = devserver::Options::parse(QCoreApplication::arguments());
    if (auto* error = std::get_if<QString>(&parsed)) {
        std::fprintf(stderr, "tesselo-devserver: %s\n", qPrintable(*error));
        return 2;
    }
    devserver::Server server(std::get<devserver::Options>(std::move(parsed)));
    QString error;
    if (!server.start(error)) {
        std::fprintf(stderr, "tesselo-devserver: %s\n", qPrintable(error));
        return 1;
    }
    std::fprintf(stdout, "%s\n", server.startLine().constData());
    // Piped output is buffered, so without the flush a process waiting for this line might not see
    // it while the loop runs.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
