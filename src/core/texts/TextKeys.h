#pragma once

#include <QString>

#include <span>

/// One visible text: its key and its built-in default.
struct TextKey {
    const char* key;
    const char* fallback;
};

/// Every text key of the client with its default, in a fixed order.
std::span<const TextKey> textKeys();
