#pragma once
#include <functional>

// The program-wide uniform generator in [0, 1). Start-up and the exit screen
// reseed it from the clock; tests may replace the draw with fixed values.
namespace RandomSource {
void seedFromClock();
double next();
void setOverride(std::function<double()> draw); // empty function restores the generator
} // namespace RandomSource
