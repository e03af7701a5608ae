/*
 * Asks the running application for its connector on every call and keeps no pointer here.
 */
#include "core/social/SSocials.h"

#include "core/AppHost.h"
#include "core/Hub.h"
#include "core/social/ISoc.h"

ISoc& SSocials::getInstance() { return Hub::running().app().social(); }
