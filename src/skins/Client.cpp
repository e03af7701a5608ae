/*
 * Reads the game's name through the running hub on every call.
 */
#include "skins/Client.h"

#include "core/AppHost.h"

QString Client::gameName() const { return Hub::running().app().gameName(); }
