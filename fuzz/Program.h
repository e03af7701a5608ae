#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace fuzz {

/// The fuzzer's input read front to back as the bytes of a small program. Past the
/// end every read gives zero, so that any input is a whole program.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size)
        : data_(data)
        , size_(size)
    { }

    bool atEnd() const { return at_ >= size_; }
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::uint16_t word()
    {
        const std::uint16_t low = byte();
        return std::uint16_t(low | (byte() << 8));
    }
    std::uint32_t quad()
    {
        const std::uint32_t low = word();
        return low | (std::uint32_t(word()) << 16);
    }
    /// Up to count bytes, fewer at the end.
    QByteArray bytes(std::size_t count);
    /// A length byte and that many bytes.
    QByteArray shortBytes() { return bytes(byte()); }
    /// A two-byte length and that many bytes.
    QByteArray longBytes() { return bytes(word()); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

/// The names that the fuzzer builds messages from: what the client subscribes to,
/// what it calls, and the keys it reads, as the dictionary lists them.
struct Words {
    QStringList methods;
    QStringList keys;

    /// Reads a libFuzzer dictionary: name="value" lines, the name telling the kind of
    /// word (method_ or key_); other lines are left to libFuzzer alone.
    static Words fromDictionary(const QByteArray& text);
};

/// Values of the kinds that payloads carry, biased toward what readers trip on: the
/// edges of 32-bit numbers, numbers as text, empty and missing members, the names
/// themselves.
class Values {
public:
    Values(Input& in, const Words& words)
        : in_(in)
        , words_(words)
    { }

    QJsonValue value(int depth = 0);
    QJsonValue number();
    QString text();
    /// A name of the list, or a fuzzed one.
    QString pick(const QStringList& list);
    /// Small numbers mostly: indexes, seats, counts; now and then an edge.
    int smallInt();

private:
    Input& in_;
    const Words& words_;
};

} // namespace fuzz
