#pragma once

#include "core/Hub.h"

#include <QObject>
#include <QString>

/// The lobby's own sound: the one the rewards button plays. It names a clip of the
/// client's embedded sounds; playing it goes through SSounds, so it is silent while
/// sound effects are off.
class SSoundsGame : public QObject {
    Q_OBJECT
    TESSELO_SERVICE(SSoundsGame)
public:
    static inline const QString rewards = QStringLiteral("popUpBonus");

    explicit SSoundsGame(Hub&) { }
};
