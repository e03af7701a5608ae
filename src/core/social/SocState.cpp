/*
 * Maps a state number to the spelling of its constant through one switch, so a new constant in
 * SocState needs a case here as well.
 */
#include "core/social/SocState.h"

QString SocState::getName(int state)
{
    switch (state) {
    case ERROR:
        return QStringLiteral("ERROR");
    case WAIT:
        return QStringLiteral("WAIT");
    case INITIALIZING:
        return QStringLiteral("INITIALIZING");
    case INITIALIZED:
        return QStringLiteral("INITIALIZED");
    case LOGGININ:
        return QStringLiteral("LOGGININ");
    case LOGGED:
        return QStringLiteral("LOGGED");
    case UPDATING_USER_INFO:
        return QStringLiteral("UPDATING_USER_INFO");
    case UPDATED_USER_INFO:
        return QStringLiteral("UPDATED_USER_INFO");
    // Numbers outside -1 to 6 end here without a failure.
    default:
        return {};
    }
}
