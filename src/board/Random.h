#pragma once

#include <cstdint>

namespace board {

/// The board's seeded generator. A deal made from the server's seed scatters its tiles
/// the same way on every client, so the arithmetic is kept exactly as the server's:
/// the product is taken in double precision, low bits lost, and not in exact integers.
class Random {
public:
    static constexpr double maxValue = 2147483647.0; // 2^31 - 1
    static constexpr double k = 1220703125.0; // 5^13
    static constexpr double b = 7.0;

    /// A negative seed is read as its unsigned bit pattern.
    explicit Random(std::int32_t seed = 0);

    /// The next value in [0, 1).
    double next();

    std::uint32_t state() const { return val_; }

private:
    std::uint32_t val_;
};

} // namespace board
