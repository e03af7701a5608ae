/*
 * Finds the place of every placeholder in the untouched text first and builds the result
 * afterwards, so inserted values are never searched.
 */
#include "core/texts/Placeholders.h"

#include <algorithm>

QString fillPlaceholders(const QString& text, const PlaceholderValues& values)
{
    struct Span {
        qsizetype at;
        qsizetype length;
        const QString* value;
    };
    std::vector<Span> taken;
    for (const auto& [placeholder, value] : values) {
        if (placeholder.isEmpty())
            continue;
        qsizetype from = 0;
        while (true) {
            const qsizetype at = text.indexOf(placeholder, from);
            if (at < 0)
                break;
            // Read before the test: clang refuses a lambda that captures a structured binding.
            const qsizetype length = placeholder.size();
            const bool overlaps = std::any_of(taken.begin(), taken.end(),
                [&](const Span& s) { return at < s.at + s.length && s.at < at + length; });
            // With "_numFriends" taken at 0 in "_numFriends _num", the search for "_num" first
            // hits 0, overlaps, and goes on to the free one at 12.
            if (!overlaps) {
                // The pointer leads into the caller's list, which outlives this call.
                taken.push_back({at, length, &value});
                break;
            }
            from = at + 1;
        }
    }
    // Spans were collected in the order of the values, but the copying below runs from left to
    // right.
    std::sort(taken.begin(), taken.end(), [](const Span& a, const Span& b) { return a.at < b.at; });
    QString out;
    qsizetype from = 0;
    for (const Span& span : taken) {
        out += text.mid(from, span.at - from);
        out += *span.value;
        from = span.at + span.length;
    }
    out += text.mid(from);
    return out;
}
