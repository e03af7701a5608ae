/*
 * Runs a small state machine over the bytes and cuts out each top-level object as its own text.
 * The state and the bytes of an unfinished object live in members, so feed carries on where the
 * last chunk stopped, even inside a string or after a backslash.
 */
#include "transport/JsonSplitter.h"

#include <utility>

namespace devserver {

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
} // namespace

bool JsonSplitter::feed(QByteArrayView chunk, std::vector<QByteArray>& out)
{
    if (failed_)
        return false;
    const char* bytes = chunk.data();
    const qsizetype size = chunk.size();
    // Where the current object starts in this chunk; its earlier bytes are in partial_.
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char c = bytes[i];
        if (!inObject_) {
            if (isSpace(c))
                continue;
            if (c != '{') {
                failed_ = true;
                return false;
            }
            inObject_ = true;
            depth_ = 1;
            start = i;
            continue;
        }
        // Brackets inside strings do not count, so {"a":"}"} ends at its last brace.
        if (inString_) {
            if (escaped_)
                escaped_ = false;
            else if (c == '\\')
                escaped_ = true;
            else if (c == '"')
                inString_ = false;
            continue;
        }
        switch (c) {
        case '"':
            inString_ = true;
            break;
        case '{':
        case '[':
            ++depth_;
            break;
        case '}':
        case ']':
            // Both bracket kinds share one counter: {"a":[1]} goes 1, 2, 1, 0.
            if (--depth_ == 0) {
                const qsizetype length = i + 1 - start;
                // An object that ends within this chunk never reaches the size check after the
                // loop.
                if (partial_.size() + length > maxObject_) {
                    failed_ = true;
                    return false;
                }
                partial_.append(bytes + start, length);
                out.push_back(std::exchange(partial_, {}));
                inObject_ = false;
            }
            break;
        default:
            break;
        }
    }
    if (inObject_) {
        // The rest is kept; in the next chunk the object continues from index 0.
        partial_.append(bytes + start, size - start);
        if (partial_.size() > maxObject_) {
            failed_ = true;
            return false;
        }
    }
    return true;
}

} // namespace devserver
