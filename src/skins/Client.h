#pragma once

#include "core/global/SGlobal.h"
#include "core/layout/SLobbyM.h"
#include "core/link/SSocketHTTP.h"
#include "core/logs/SLogs.h"
#include "core/records/SLobby.h"
#include "core/sounds/SSounds.h"
#include "core/texts/SLocals.h"

#include <QObject>
#include <QQmlEngine>
#include <QQmlPropertyMap>

/// The running client's services as QML sees them. Views bind to their fields and call
/// their actions; they never reach a service any other way.
class Client : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QQmlPropertyMap* texts READ texts CONSTANT)
    Q_PROPERTY(SLocals* locals READ locals CONSTANT)
    Q_PROPERTY(SGlobal* global READ global CONSTANT)
    Q_PROPERTY(SSounds* sounds READ sounds CONSTANT)
    Q_PROPERTY(SLobby* lobby READ lobby CONSTANT)
    Q_PROPERTY(SLobbyM* lobbyM READ lobbyM CONSTANT)
    Q_PROPERTY(SSocketHTTP* link READ link CONSTANT)
    Q_PROPERTY(SLogs* logs READ logs CONSTANT)
    Q_PROPERTY(QString gameName READ gameName CONSTANT)
public:
    using QObject::QObject;

    QQmlPropertyMap* texts() const { return SLocals::getInstance().texts(); }
    SLocals* locals() const { return &SLocals::getInstance(); }
    SGlobal* global() const { return &SGlobal::getInstance(); }
    SSounds* sounds() const { return &SSounds::getInstance(); }
    SLobby* lobby() const { return &SLobby::getInstance(); }
    SLobbyM* lobbyM() const { return &SLobbyM::getInstance(); }
    SSocketHTTP* link() const { return &SSocketHTTP::getInstance(); }
    SLogs* logs() const { return &SLogs::getInstance(); }
    QString gameName() const;

    /// Plays a sound effect by name.
    Q_INVOKABLE void play(const QString& clip) const { SSounds::getInstance().play(clip); }
};
