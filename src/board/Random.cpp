/*
 * Steps a linear congruential generator in doubles: seed 0 makes the state 7, so next returns 7 /
 * 2147483647.
 */
#include "board/Random.h"

#include <cmath>

namespace board {

Random::Random(std::int32_t seed)
    : val_(static_cast<std::uint32_t>(seed))
{ }

double Random::next()
{
    const double product = k * static_cast<double>(val_);
    const double sum = product + b;
    val_ = static_cast<std::uint32_t>(std::fmod(sum, maxValue));
    return static_cast<double>(val_) / maxValue;
}

} // namespace board
