/*
 * Keeps the one running hub in a file-wide pointer, set by the constructor and cleared by the
 * destructor.
 */
#include "core/Hub.h"

#include <stdexcept>

namespace {
Hub* current = nullptr;
}

Hub::Hub(Platform& platform, AppHost& app)
    : platform_(platform)
    , app_(app)
{
    if (current)
        throw std::logic_error("Hub; Hub; another client is running");
    current = this;
}

Hub::~Hub()
{
    // Newest first, so that a service outlives those that were made after it.
    while (!order_.empty()) {
        auto last = std::move(order_.back());
        order_.pop_back();
        // The map entry goes before the service does, so find() no longer returns a service whose
        // destructor is running.
        services_.erase(last.first);
        last.second.reset();
    }
    services_.clear();
    // Cleared last, so that service destructors can still call running().
    current = nullptr;
}

Hub& Hub::running()
{
    if (!current)
        throw std::logic_error("Hub; running; no client is running");
    return *current;
}

bool Hub::isRunning() { return current != nullptr; }
