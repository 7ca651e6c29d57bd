// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
#include <cstdint>
#include <functional>
#include <random>

// A uniform generator in [0, 1). The program owns one for its whole run;
// start-up and the exit screen reseed it from the clock. Tests may replace
// the draw with fixed values.
class RandomSource
{
public:
    void seed(std::uint64_t value) { m_engine.seed(value); }
    void seedFromClock();
    double next();
    void setOverride(std::function<double()> draw) { m_override = std::move(draw); } // empty: the generator again

private:
    std::mt19937_64 m_engine{0x5eedULL};
    std::function<double()> m_override;
};
