#pragma once

#include <QtGlobal>

// SplitMix64, written out so that a seed draws the same problems on every machine: the
// standard library's distributions and rand() differ between implementations.
class SplitMix64
{
public:
    explicit SplitMix64(quint64 seed) : state(seed) {}

    // The next 64 random bits.
    quint64 next()
    {
        state += 0x9e3779b97f4a7c15ULL;
        quint64 z = state;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    // A whole number from 0 to count - 1, each equally likely; 0 for a count below 1. The
    // draws above the last whole multiple of count are drawn again, which a plain remainder
    // would fold onto the low numbers.
    int below(int count)
    {
        if (count <= 1)
            return 0;
        const quint64 range = static_cast<quint64>(count);
        const quint64 limit = ~0ULL - (~0ULL % range);
        quint64 bits = next();
        while (bits >= limit)
            bits = next();
        return static_cast<int>(bits % range);
    }

    // A whole number from low to high, both included.
    int between(int low, int high) { return low + below(high - low + 1); }

private:
    quint64 state;
};
