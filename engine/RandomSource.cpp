#include "RandomSource.h"

#include <QDateTime>

#include <random>

namespace {
std::mt19937_64 &engine()
{
    static std::mt19937_64 generator{0x5eedULL};
    return generator;
}
std::function<double()> &overrideDraw()
{
    static std::function<double()> draw;
    return draw;
}
} // namespace

namespace RandomSource {

void seedFromClock()
{
    engine().seed(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
}

double next()
{
    if (overrideDraw())
        return overrideDraw()();
    // 53 random bits scaled: always below 1, unlike some distribution implementations.
    return static_cast<double>(engine()() >> 11) * 0x1.0p-53;
}

void setOverride(std::function<double()> draw)
{
    overrideDraw() = std::move(draw);
}

} // namespace RandomSource
