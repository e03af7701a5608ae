#pragma once

#include <QString>

#include <utility>
#include <vector>

using PlaceholderValues = std::vector<std::pair<QString, QString>>;

/// Replaces, in the order given, the first occurrence of each placeholder in the text
/// as written; what a value brings in is never read as a placeholder, and a
/// placeholder inside one taken before ("_num" in "_numFriends") is not found there.
QString fillPlaceholders(const QString& text, const PlaceholderValues& values);
