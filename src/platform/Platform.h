#pragma once

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Socket.h"
#include "platform/sdk/Push.h"

#include <QString>

/// Everything a client uses of the world outside it. The desktop supplies the real
/// things; tests supply a hand-advanced clock and scripted peers.
class Platform {
public:
    virtual ~Platform() = default;
    virtual Clock& clock() = 0;
    virtual Socket& socket() = 0;
    virtual Http& http() = 0;
    virtual Device& device() = 0;
    virtual Audio& audio() = 0;
    virtual Push& push() = 0;
    /// The folder of the stores and kept tokens; empty keeps them in memory.
    virtual QString dataDir() const = 0;
};
