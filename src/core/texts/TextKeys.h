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

/// The bases of the plural families: each has the keys base + "1", "2" and "3".
std::span<const char* const> wordFamilies();

/// The Russian built-in forms of the plural families, for the same keys as their
/// English defaults in textKeys().
std::span<const TextKey> russianWords();
