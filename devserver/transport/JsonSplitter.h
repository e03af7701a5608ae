#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

namespace devserver {

/// Cuts a byte stream of JSON objects written back to back, with no delimiter, into
/// one text per object. It only follows strings, escapes and nesting to find where an
/// object ends; whether the text is valid JSON is for the reader of each object.
/// Each byte is looked at once, so a stream costs time linear in its length however
/// it is cut into chunks.
class JsonSplitter {
public:
    /// An object that grows past this is refused rather than buffered without end.
    static constexpr qsizetype defaultMaxObject = 1024 * 1024;

    explicit JsonSplitter(qsizetype maxObject = defaultMaxObject)
        : maxObject_(maxObject)
    { }

    /// Appends the complete objects that this chunk finishes to out. False when the
    /// stream holds something other than objects between objects, or an object over
    /// the limit; the splitter is unusable after that.
    bool feed(QByteArrayView chunk, std::vector<QByteArray>& out);

    /// Bytes of an object begun but not yet ended.
    qsizetype pending() const { return partial_.size(); }

private:
    bool failed_ = false;
    bool inObject_ = false;
    bool inString_ = false;
    bool escaped_ = false;
    qsizetype depth_ = 0;
    qsizetype maxObject_;
    QByteArray partial_;
};

} // namespace devserver
