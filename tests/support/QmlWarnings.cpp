/*
 * Gathers QML warnings in one list from two sources: the engine's warnings signal, and a
 * process-wide message handler that finds the live collector through a file-level pointer and
 * passes each message on to the handler before it.
 */
#include "support/QmlWarnings.h"

#include <QQmlError>

namespace {

QmlWarnings* current = nullptr;
QtMessageHandler forward = nullptr;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // A message may come without a category; the empty string then matches none of the names
    // below.
    const QByteArray category(context.category ? context.category : "");
    if (current && type != QtDebugMsg && type != QtInfoMsg
        && (category == "qml" || category == "js" || category.startsWith("qt.qml")))
        current->list.append(message);
    if (forward)
        forward(type, context, message);
}

} // namespace

QmlWarnings::QmlWarnings(QQmlEngine& engine)
{
    engine.setOutputWarningsToStandardError(false);
    fromEngine_ = QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) {
        for (const QQmlError& e : errors)
            list.append(e.toString());
    });
    current = this;
    previous_ = qInstallMessageHandler(collect);
    forward = previous_;
}

QmlWarnings::~QmlWarnings()
{
    // The engine may outlive this and warn again as it goes.
    QObject::disconnect(fromEngine_);
    // collect() reads both pointers, so it is taken out of use before they are cleared.
    qInstallMessageHandler(previous_);
    current = nullptr;
    forward = nullptr;
}
