#pragma once

#include <cmath>

// sin x and cos x together. The check and the particular solution's shares evaluate them at
// points a few periods from the origin, where the library reduces every argument by its
// general multi-precision method (Payne and Hanek's), which costs more than the rest of the
// evaluation. Up to 2^20 Cody and Waite's reduction is exact instead: pi/2 is split into two
// parts of 40 bits, whose multiples by the quadrant count (below 2^20) fit the 64-bit mantissa
// exactly, and a third part of 64 bits that carries the reduction to about 2^-144. The reduced
// argument lies within pi/4 of 0, where the library's kernel alone runs. Beyond 2^20, and for
// infinities and NaNs, the library's own reduction is used.
inline void sineAndCosine(long double x, long double *sine, long double *cosine)
{
    // The bits of pi/2 = 0x1.921fb54442d18469898cc51701b839a252049c1...p0 in three parts.
    const long double pi2Part1 = 0xc90fdaa221p-39L;
    const long double pi2Part2 = 0xd18469898cp-80L;
    const long double pi2Part3 = 0xc51701b839a25204p-144L;
    const long double twoOverPi = 0.636619772367581343075535053490057448L;
    const long double limit = 0x1p20L;
    if (!(std::fabs(x) < limit)) {
        sincosl(x, sine, cosine);
        return;
    }
    // Any rounding of the count only moves the reduced argument a little past pi/4; the
    // reduction itself stays exact for the count it has.
    const long long quadrant = llrintl(x * twoOverPi);
    const long double n = static_cast<long double>(quadrant);
    const long double reduced = ((x - n * pi2Part1) - n * pi2Part2) - n * pi2Part3;
    long double s = 0.0L;
    long double c = 1.0L;
    sincosl(reduced, &s, &c);
    switch (quadrant & 3) {
    case 0:
        *sine = s;
        *cosine = c;
        break;
    case 1:
        *sine = c;
        *cosine = -s;
        break;
    case 2:
        *sine = -s;
        *cosine = -c;
        break;
    default:
        *sine = -c;
        *cosine = s;
        break;
    }
}
