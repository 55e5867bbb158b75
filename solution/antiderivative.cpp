#include "solution/antiderivative.h"

#include "solution/integrand.h"


#include <cmath>
#include <map>

namespace {

// The highest power of t that the rule for t^k e^(at) sin/cos(bt) unfolds by parts, and the
// highest whole power of ln|t|: far above what an exercise produces, and a bound on the terms.
const int maximumUnfolding = 24;

Number one()
{
    return Number(Fraction(1));
}

Number whole(long value)
{
    return Number(Fraction(value));
}

// A complex number of two Numbers, for e^((a+ib)t) by parts.
struct Pair
{
    Number re;
    Number im;
};

Pair times(const Pair &x, const Pair &y)
{
    return {x.re * y.re - x.im * y.im, x.re * y.im + x.im * y.re};
}

Pair inverse(const Pair &x)
{
    const Number norm = x.re * x.re + x.im * x.im;
    return {x.re / norm, -x.im / norm};
}

// sum over a polynomial in u of coefficient u^e, and of coefficient u^e / (1 - u^2), with u
// the sine or the cosine of w t: the substitutions that take a sine or cosine to an odd power.
// std::maps, since Qt 5's QMap places its nodes without the 16-byte alignment that the long
// doubles of a Number need.
struct InU
{
    std::map<int, Number> plain;
    std::map<int, Number> overOneMinusSquare;
};

void addTo(std::map<int, Number> *map, int exponent, const Number &value)
{
    const auto found = map->find(exponent);
    if (found == map->end())
        map->emplace(exponent, value);
    else
        found->second = found->second + value;
}

// (1 - u^2)^j u^e times the scale, into the sums; j may be -1, a single 1 - u^2 below.
bool addBinomial(InU *sums, int j, int e, const Number &scale)
{
    if (j == -1) {
        addTo(&sums->overOneMinusSquare, e, scale);
        return true;
    }
    if (j < 0 || j > maximumUnfolding)
        return false;
    long binomial = 1;
    for (int i = 0; i <= j; ++i) {
        addTo(&sums->plain, e + 2 * i, scale * whole(i % 2 == 0 ? binomial : -binomial));
        binomial = binomial * (j - i) / (i + 1);
    }
    return true;
}

ClosedTerm trigTerm(const Number &w, const Number &coefficient)
{
    ClosedTerm term;
    term.frequency = w;
    term.coefficient = coefficient;
    return term;
}

// u^e / (1 - u^2) brought down to u^0 and u^1 over 1 - u^2 and a Laurent polynomial:
// u^e/(1-u^2) = -u^(e-2) + u^(e-2)/(1-u^2), and u^e/(1-u^2) = u^e + u^(e+2)/(1-u^2) for e < 0.
void reduceOver(InU *sums)
{
    while (true) {
        int e = 0;
        bool found = false;
        for (const auto &entry : sums->overOneMinusSquare) {
            if (entry.first < 0 || entry.first > 1) {
                e = entry.first;
                found = true;
                break;
            }
        }
        if (!found)
            return;
        const auto taken = sums->overOneMinusSquare.find(e);
        const Number c = taken->second;
        sums->overOneMinusSquare.erase(taken);
        if (e > 1) {
            addTo(&sums->plain, e - 2, -c);
            addTo(&sums->overOneMinusSquare, e - 2, c);
        } else {
            addTo(&sums->plain, e, c);
            addTo(&sums->overOneMinusSquare, e + 2, c);
        }
    }
}

// The antiderivative of the sums in u, dt = du / (w cos) or -du / (w sin) already applied by the
// caller, written back in t.
void integrateInU(const InU &sums, bool sine, const Number &w, ClosedForm *result)
{
    const Number overW = one() / w;
    for (const auto &entry : sums.plain) {
        if (entry.second.isZero())
            continue;
        ClosedTerm term = trigTerm(w, entry.second * overW);
        if (entry.first == -1) {
            term.log = sine ? LogKind::Sin : LogKind::Cos;
        } else {
            term.coefficient = term.coefficient / whole(entry.first + 1);
            (sine ? term.sinPower : term.cosPower) = entry.first + 1;
        }
        addTerm(result, term);
    }
    for (const auto &entry : sums.overOneMinusSquare) {
        if (entry.second.isZero())
            continue;
        ClosedTerm term = trigTerm(w, entry.second * overW);
        if (entry.first == 1) {
            // integral of u/(1-u^2) = -ln|1-u^2|/2 = -ln|cos| for u = sin, -ln|sin| for u = cos
            term.coefficient = -term.coefficient;
            term.log = sine ? LogKind::Cos : LogKind::Sin;
        } else if (sine) {
            // artanh(sin) = ln|sec+tan|
            term.log = LogKind::SecPlusTan;
        } else {
            // artanh(cos) = -ln|csc-cot|
            term.coefficient = -term.coefficient;
            term.log = LogKind::CscMinusCot;
        }
        addTerm(result, term);
    }
}

// The integral of c cos^n(wt) for n >= 0 by cos^n = cos^(n-1) sin/(n w) + (n-1)/n cos^(n-2).
void cosinePower(const Number &c, int n, const Number &w, ClosedForm *result)
{
    if (n == 0) {
        ClosedTerm t;
        t.coefficient = c;
        t.power = Fraction(1);
        addTerm(result, t);
        return;
    }
    if (n == 1) {
        ClosedTerm s = trigTerm(w, c / w);
        s.sinPower = 1;
        addTerm(result, s);
        return;
    }
    ClosedTerm first = trigTerm(w, c / (whole(n) * w));
    first.cosPower = n - 1;
    first.sinPower = 1;
    addTerm(result, first);
    cosinePower(c * whole(n - 1) / whole(n), n - 2, w, result);
}

// The integral of c sin^m cos^n (wt) alone, m and n whole numbers.
bool trigonometric(const ClosedTerm &term, ClosedForm *result)
{
    const int m = term.sinPower;
    const int n = term.cosPower;
    const Number &w = term.frequency;
    const Number &c = term.coefficient;
    InU sums;
    // An odd power of the cosine: u = sin, cos dt = du / w.
    const bool bySine = n % 2 != 0 && (n >= 1 || n == -1);
    // An odd power of the sine: u = cos, sin dt = -du / w.
    const bool byCosine = m % 2 != 0 && (m >= 1 || m == -1);
    if (bySine && (n >= 1 || !byCosine)) {
        if (!addBinomial(&sums, (n - 1) / 2, m, c))
            return false;
        reduceOver(&sums);
        integrateInU(sums, true, w, result);
        return true;
    }
    if (byCosine) {
        if (!addBinomial(&sums, (m - 1) / 2, n, -c))
            return false;
        reduceOver(&sums);
        integrateInU(sums, false, w, result);
        return true;
    }
    if (m % 2 != 0 || n % 2 != 0)
        return false;
    if (m == 0 && n >= 0 && n <= maximumUnfolding) {
        cosinePower(c, n, w, result);
        return true;
    }
    // sec^(2h) = (1 + tan^2)^(h-1) sec^2: u = tan, sec^2 dt = du / w.
    if (m == 0 && n <= -2 && n >= -maximumUnfolding) {
        const int h = -n / 2;
        long binomial = 1;
        for (int i = 0; i <= h - 1; ++i) {
            ClosedTerm tangent = trigTerm(w, c * whole(binomial) / (w * whole(2 * i + 1)));
            tangent.sinPower = 2 * i + 1;
            tangent.cosPower = -(2 * i + 1);
            addTerm(result, tangent);
            binomial = binomial * (h - 1 - i) / (i + 1);
        }
        return true;
    }
    // csc^2 = -(cot)'.
    if (m == -2 && n == 0) {
        ClosedTerm cotangent = trigTerm(w, -c / w);
        cotangent.sinPower = -1;
        cotangent.cosPower = 1;
        addTerm(result, cotangent);
        return true;
    }
    return false;
}

// The sines and cosines of multiples of w that c sin^m cos^n (wt) is the sum of, m and n not
// negative: multiple k -> the coefficients of cos(kwt) and sin(kwt).
std::map<int, Pair> productToSum(const Number &c, int m, int n)
{
    std::map<int, Pair> sum;
    sum[0] = {c, whole(0)};
    const Number half(Fraction(1, 2));
    const auto multiply = [&](bool bySine) {
        std::map<int, Pair> next;
        const auto add = [&next](int k, const Number &cosine, const Number &sine) {
            // cos(-x) = cos(x), sin(-x) = -sin(x)
            const int key = std::abs(k);
            const Number s = k < 0 ? -sine : sine;
            Pair &p = next[key];
            p.re = p.re + cosine;
            p.im = p.im + (key == 0 ? whole(0) : s);
        };
        for (const auto &entry : sum) {
            const int k = entry.first;
            const Number a = entry.second.re * half;
            const Number b = entry.second.im * half;
            if (bySine) {
                // cos(kx)sin(x) = (sin((k+1)x) - sin((k-1)x))/2,
                // sin(kx)sin(x) = (cos((k-1)x) - cos((k+1)x))/2
                add(k + 1, -b, a);
                add(k - 1, b, -a);
            } else {
                // cos(kx)cos(x) = (cos((k+1)x) + cos((k-1)x))/2,
                // sin(kx)cos(x) = (sin((k+1)x) + sin((k-1)x))/2
                add(k + 1, a, b);
                add(k - 1, a, b);
            }
        }
        sum = next;
    };
    for (int i = 0; i < m; ++i)
        multiply(true);
    for (int i = 0; i < n; ++i)
        multiply(false);
    return sum;
}

// The integral of c t^p e^((a+ib)t), p a whole number, by parts: e^(lt) times the sum over j of
// (-1)^j p!/(p-j)! t^(p-j) / l^(j+1); its real part is the integral with cos(bt), its imaginary
// part the one with sin(bt). The result is written in sin and cos of w, b a multiple k of w.
bool byParts(const Number &c, int p, const Number &a, const Number &w, int k, bool sine,
             ClosedForm *result)
{
    const Number b = w * whole(k);
    const Pair lambda{a, b};
    const Pair over = inverse(lambda);
    Pair power = over;      // 1 / l^(j+1)
    Number falling = c;     // c (-1)^j p!/(p-j)!
    for (int j = 0; j <= p; ++j) {
        // e^(at)(cos + i sin)(x + iy): real part x cos - y sin, imaginary x sin + y cos.
        const Pair value = times(power, {falling, whole(0)});
        const Number cosine = sine ? value.im : value.re;
        const Number sineCoefficient = sine ? value.re : -value.im;
        for (int part = 0; part < (k == 0 ? 1 : 2); ++part) {
            const Number coefficient = part == 0 ? cosine : sineCoefficient;
            if (coefficient.isZero())
                continue;
            ClosedTerm term;
            term.coefficient = coefficient;
            term.power = Fraction(p - j);
            term.rate = a;
            if (k == 0) {
                addTerm(result, term);
                continue;
            }
            term.frequency = b;
            (part == 0 ? term.cosPower : term.sinPower) = 1;
            ClosedForm slow;
            if (!inSlowerTrig(term, w, &slow))
                return false;
            for (const ClosedTerm &piece : slow)
                addTerm(result, piece);
        }
        power = times(power, over);
        falling = -falling * whole(p - j);
    }
    return true;
}

// The integral of c u^e du for the substitution u = e^(pt), written back in t, times scale.
void exponentialPower(const Number &c, int e, const Number &rho, ClosedForm *result)
{
    ClosedTerm term;
    if (e == -1) {
        term.coefficient = c * rho;   // ln u = p t
        term.power = Fraction(1);
    } else {
        term.coefficient = c / whole(e + 1);
        term.rate = rho * whole(e + 1);
    }
    addTerm(result, term);
}

// c e^(at) / (alpha + beta e^(pt)) with a a whole multiple k of p: u = e^(pt), dt = du/(pu),
// and u^(k-1)/(alpha + beta u) in partial fractions.
bool overLinear(const ClosedTerm &term, ClosedForm *result)
{
    if (term.linearPower != 1 || !term.power.isZero() || term.hasTrig() || term.lnPower != 0
        || term.log != LogKind::None || term.alpha.isZero() || term.beta.isZero()
        || term.rho.isZero())
        return false;
    const Number ratio = term.rate / term.rho;
    long k = 0;
    if (ratio.exactKnown) {
        if (!ratio.exact.toLong(&k))
            return false;
    } else {
        const long double nearest = nearbyintl(ratio.value);
        if (fabsl(ratio.value - nearest) > 1e-15L * std::max(1.0L, fabsl(nearest)))
            return false;
        k = static_cast<long>(nearest);
    }
    if (std::labs(k) > maximumUnfolding)
        return false;
    const Number &alpha = term.alpha;
    const Number &beta = term.beta;
    Number scale = term.coefficient / term.rho;
    int e = static_cast<int>(k) - 1;
    while (e != 0) {
        if (e > 0) {
            exponentialPower(scale / beta, e - 1, term.rho, result);
            scale = -scale * alpha / beta;
            --e;
        } else {
            exponentialPower(scale / alpha, e, term.rho, result);
            scale = -scale * beta / alpha;
            ++e;
        }
    }
    ClosedTerm log;
    log.coefficient = scale / beta;
    log.log = LogKind::LinearExp;
    log.alpha = alpha;
    log.beta = beta;
    log.rho = term.rho;
    addTerm(result, log);
    return true;
}

// The integral of c t^p ln|t|^j with p rational: ln^(j+1)/(j+1) for p = -1, else by parts
// t^(p+1) ln^j/(p+1) - j/(p+1) times the integral with j - 1.
void powerTimesLog(const Number &c, const Fraction &p, int j, ClosedForm *result)
{
    ClosedTerm term;
    if (p == Fraction(-1)) {
        term.coefficient = c / whole(j + 1);
        term.lnPower = j + 1;
        addTerm(result, term);
        return;
    }
    const Number up(p + Fraction(1));
    term.coefficient = c / up;
    term.power = p + Fraction(1);
    term.lnPower = j;
    addTerm(result, term);
    if (j > 0)
        powerTimesLog(-c * whole(j) / up, p, j - 1, result);
}

bool termIntegral(const ClosedTerm &term, ClosedForm *result)
{
    if (term.linearPower != 0)
        return overLinear(term, result);
    if (term.log != LogKind::None || term.lnPower < 0 || term.lnPower > maximumUnfolding)
        return false;
    long p = 0;
    const bool wholePower = term.power.toLong(&p);
    if (term.lnPower > 0) {
        if (term.hasTrig() || !term.rate.isZero())
            return false;
        powerTimesLog(term.coefficient, term.power, term.lnPower, result);
        return true;
    }
    if (term.hasTrig()) {
        if (term.power.isZero() && term.rate.isZero())
            return trigonometric(term, result);
        if (!wholePower || p < 0 || p > maximumUnfolding || term.sinPower < 0
            || term.cosPower < 0)
            return false;
        const std::map<int, Pair> sums =
            productToSum(term.coefficient, term.sinPower, term.cosPower);
        for (const auto &entry : sums) {
            const int k = entry.first;
            const Pair &sum = entry.second;
            if (k == 0 && term.rate.isZero()) {
                powerTimesLog(sum.re, term.power, 0, result);
                continue;
            }
            if (!sum.re.isZero()
                && !byParts(sum.re, static_cast<int>(p), term.rate, term.frequency, k, false,
                            result))
                return false;
            if (k != 0 && !sum.im.isZero()
                && !byParts(sum.im, static_cast<int>(p), term.rate, term.frequency, k, true,
                            result))
                return false;
        }
        return true;
    }
    if (term.rate.isZero()) {
        powerTimesLog(term.coefficient, term.power, 0, result);
        return true;
    }
    // e^(at)/t and e^(at) sqrt(t) have no elementary antiderivative.
    if (!wholePower || p < 0 || p > maximumUnfolding)
        return false;
    return byParts(term.coefficient, static_cast<int>(p), term.rate, Number(Fraction(0)), 0,
                   false, result);
}

} // namespace

bool antiderivative(const ClosedForm &integrand, ClosedForm *result)
{
    result->clear();
    for (const ClosedTerm &term : integrand) {
        if (!termIntegral(term, result))
            return false;
    }
    return true;
}
