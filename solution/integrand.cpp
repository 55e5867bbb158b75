#include "solution/integrand.h"

#include "solution/forcing.h"
#include "solution/variation.h"

#include <cfloat>
#include <cmath>

namespace {

const long double pi = 3.141592653589793238462643383279502884L;

// The most terms a product of sums may reach before the table gives way to the numeric
// integral: a course's right sides stay far below it, a typed (1+x)^40 does not.
const int maximumTerms = 64;

// The largest multiple of a frequency whose sine and cosine are written in those of the
// frequency, as cos(2t) = 2cos(t)^2 - 1 is for cos(2t)sec(t).
const long double maximumMultiple = 4.0L;

// The largest denominator a value of 80 bits is recognised as a rational by, and how close it
// must come: the kernels of rational roots are such rationals rounded once or a few times,
// while a rational of this size lying within some units of the last place of an irrational
// value by chance is most unlikely.
const long maximumDenominator = 1L << 20;
const long double recognitionTolerance = 8.0L * LDBL_EPSILON;

} // namespace

Number recognized(long double value)
{
    if (!std::isfinite(value) || fabsl(value) > 1e15L)
        return Number(value);
    // Continued fraction: h/k are the convergents.
    long double x = value;
    long h0 = 1, h1 = 0, k0 = 0, k1 = 1;
    for (int step = 0; step < 40; ++step) {
        const long double whole = floorl(x);
        // The next convergent in extended precision first, which holds these integers exactly:
        // a partial quotient of 1e20 or a numerator past 2^62 would overflow a long.
        const long double nextH = whole * static_cast<long double>(h0) + h1;
        const long double nextK = whole * static_cast<long double>(k0) + k1;
        if (!(nextK <= maximumDenominator) || nextK <= 0.0L || !(fabsl(nextH) <= 0x1p62L))
            break;
        const long h = static_cast<long>(nextH);
        const long k = static_cast<long>(nextK);
        h1 = h0;
        h0 = h;
        k1 = k0;
        k0 = k;
        const long double approximation =
            static_cast<long double>(h) / static_cast<long double>(k);
        if (fabsl(approximation - value) <= recognitionTolerance * fabsl(value))
            return Number(Fraction(h, static_cast<unsigned long>(k)));
        const long double rest = x - whole;
        // Exact on purpose: a value that the expansion met exactly has nothing more to give.
        if (rest == 0.0L)
            break;
        x = 1.0L / rest;
    }
    return Number(value);
}

namespace {

Number numberOf(const ExpressionNode &node)
{
    return node.exactKnown ? Number(node.exact) : Number(node.value);
}

ClosedTerm constantTerm(const Number &value)
{
    ClosedTerm term;
    term.coefficient = value;
    return term;
}

bool dependsOnT(const ClosedTerm &term)
{
    return !term.power.isZero() || !term.rate.isZero() || term.hasTrig() || term.lnPower != 0
           || term.log != LogKind::None || term.linearPower != 0;
}

// The single number a sum stands for, when it has no t at all.
bool constantOf(const ClosedForm &form, Number *value)
{
    *value = Number(Fraction(0));
    for (const ClosedTerm &term : form) {
        if (dependsOnT(term))
            return false;
        *value = *value + term.coefficient;
    }
    return true;
}

// Whether the sum is w t alone, with *w.
bool isMultipleOfT(const ClosedForm &form, Number *w)
{
    if (form.size() != 1)
        return false;
    const ClosedTerm &term = form.first();
    if (term.power != Fraction(1) || !term.rate.isZero() || term.hasTrig() || term.lnPower != 0
        || term.log != LogKind::None || term.linearPower != 0)
        return false;
    *w = term.coefficient;
    return true;
}

ClosedTerm reciprocalTerm(const ClosedTerm &term)
{
    ClosedTerm inverse = term;
    inverse.coefficient = Number(Fraction(1)) / term.coefficient;
    inverse.power = -term.power;
    inverse.rate = -term.rate;
    inverse.sinPower = -term.sinPower;
    inverse.cosPower = -term.cosPower;
    return inverse;
}

// Whether the term is c t^p e^(rt) alone.
bool isPowerAndExponential(const ClosedTerm &term)
{
    return !term.hasTrig() && term.lnPower == 0
           && term.log == LogKind::None && term.linearPower == 0;
}

bool reciprocalForm(const ClosedForm &form, ClosedForm *result)
{
    result->clear();
    if (form.size() == 1) {
        const ClosedTerm &term = form.first();
        if (term.coefficient.isZero() || term.lnPower != 0 || term.log != LogKind::None
            || term.linearPower != 0)
            return false;
        result->append(reciprocalTerm(term));
        return true;
    }
    // 1/(a e^(pt) + b e^(qt)) = e^(-pt) / (a + b e^((q-p)t))
    if (form.size() != 2)
        return false;
    for (const ClosedTerm &term : form) {
        if (!isPowerAndExponential(term) || !term.power.isZero())
            return false;
    }
    const ClosedTerm &first = form.at(0);
    const ClosedTerm &second = form.at(1);
    if (first.coefficient.isZero())
        return false;
    ClosedTerm term;
    term.rate = -first.rate;
    term.alpha = first.coefficient;
    term.beta = second.coefficient;
    term.rho = second.rate - first.rate;
    term.linearPower = 1;
    result->append(term);
    return true;
}

bool powerForm(const ClosedForm &base, const Number &exponent, ClosedForm *result)
{
    if (!exponent.exactKnown)
        return false;
    long whole = 0;
    if (exponent.exact.toLong(&whole)) {
        if (whole < 0) {
            ClosedForm inverse;
            if (!reciprocalForm(base, &inverse))
                return false;
            return powerForm(inverse, Number(Fraction(-whole)), result);
        }
        if (whole > 16)
            return false;
        *result = ClosedForm{constantTerm(Number(Fraction(1)))};
        for (long k = 0; k < whole; ++k) {
            ClosedForm next;
            if (!multiplyForms(*result, base, &next))
                return false;
            *result = next;
        }
        return true;
    }
    // A fractional power of a single power of t and exponential: (c t^p e^(rt))^e.
    if (base.size() != 1)
        return false;
    const ClosedTerm &term = base.first();
    if (term.hasTrig() || term.lnPower != 0 || term.log != LogKind::None
        || term.linearPower != 0 || term.coefficient.value <= 0.0L)
        return false;
    ClosedTerm powered = term;
    powered.coefficient = Number(powl(term.coefficient.value, exponent.value));
    // Exact on purpose: 1 to any power stays exactly 1.
    if (term.coefficient.exactKnown && term.coefficient.exact == Fraction(1))
        powered.coefficient = term.coefficient;
    powered.power = term.power * exponent.exact;
    powered.rate = term.rate * exponent;
    *result = ClosedForm{powered};
    return true;
}

bool trigCall(FunctionName function, const ClosedForm &argument, ClosedForm *result)
{
    Number w;
    if (!isMultipleOfT(argument, &w) || w.isZero())
        return false;
    // The odd ones change sign with their argument, so that the frequency stays positive.
    const bool negative = w.value < 0.0L;
    ClosedTerm term;
    term.frequency = negative ? -w : w;
    int sign = 1;
    switch (function) {
    case FunctionName::Sin: term.sinPower = 1; sign = -1; break;
    case FunctionName::Cos: term.cosPower = 1; break;
    case FunctionName::Tan: term.sinPower = 1; term.cosPower = -1; sign = -1; break;
    case FunctionName::Cot: term.sinPower = -1; term.cosPower = 1; sign = -1; break;
    case FunctionName::Sec: term.cosPower = -1; break;
    case FunctionName::Csc: term.sinPower = -1; sign = -1; break;
    default: return false;
    }
    if (negative && sign < 0)
        term.coefficient = -term.coefficient;
    *result = ClosedForm{term};
    return true;
}

bool callForm(FunctionName function, const ClosedForm &argument, ClosedForm *result)
{
    Number constant;
    const bool isConstant = constantOf(argument, &constant);
    switch (function) {
    case FunctionName::Exp: {
        // e^(c + a t) = e^c e^(a t)
        ClosedTerm term;
        for (const ClosedTerm &part : argument) {
            if (!dependsOnT(part)) {
                // Exact on purpose: e^0 is exactly 1, and keeps the coefficient exact.
                if (!part.coefficient.isZero())
                    term.coefficient = term.coefficient * Number(expl(part.coefficient.value));
            } else if (part.power == Fraction(1) && isPowerAndExponential(part)
                       && part.rate.isZero()) {
                term.rate = term.rate + part.coefficient;
            } else {
                return false;
            }
        }
        *result = ClosedForm{term};
        return true;
    }
    case FunctionName::Sinh:
    case FunctionName::Cosh: {
        Number a;
        if (!isMultipleOfT(argument, &a))
            return false;
        const Number half(Fraction(1, 2));
        ClosedTerm up, down;
        up.rate = a;
        up.coefficient = half;
        down.rate = -a;
        down.coefficient = function == FunctionName::Sinh ? -half : half;
        *result = ClosedForm{up, down};
        return true;
    }
    case FunctionName::Ln: {
        if (isConstant) {
            if (constant.value <= 0.0L)
                return false;
            *result = ClosedForm{constantTerm(Number(logl(constant.value)))};
            return true;
        }
        // ln(c t^p) = ln|c| + p ln|t| where c t^p is positive.
        if (argument.size() != 1)
            return false;
        const ClosedTerm &term = argument.first();
        if (!isPowerAndExponential(term) || !term.rate.isZero() || term.power.isZero())
            return false;
        ClosedTerm logTerm;
        logTerm.coefficient = Number(term.power);
        logTerm.lnPower = 1;
        const long double c = fabsl(term.coefficient.value);
        result->clear();
        result->append(logTerm);
        // Exact on purpose: ln 1 is exactly 0 and adds no term.
        if (c != 1.0L)
            result->append(constantTerm(Number(logl(c))));
        return true;
    }
    case FunctionName::Sqrt:
        return powerForm(argument, Number(Fraction(1, 2)), result);
    default:
        if (isConstant)
            return false;
        return trigCall(function, argument, result);
    }
}

bool nodeForm(const Expression &expression, int node, QVector<ClosedForm> *forms,
              ClosedForm *result)
{
    const ExpressionNode &n = expression.at(node);
    const auto child = [&](int k) -> const ClosedForm & { return forms->at(n.children.at(k)); };
    result->clear();
    switch (n.kind) {
    case ExpressionKind::Number:
        result->append(constantTerm(numberOf(n)));
        return true;
    case ExpressionKind::Pi:
        result->append(constantTerm(Number(pi)));
        return true;
    case ExpressionKind::X: {
        ClosedTerm t;
        t.power = Fraction(1);
        result->append(t);
        return true;
    }
    case ExpressionKind::Parameter:
        return false;
    case ExpressionKind::Negate:
        for (ClosedTerm term : child(0)) {
            term.coefficient = -term.coefficient;
            result->append(term);
        }
        return true;
    case ExpressionKind::Sum:
        for (int k = 0; k < n.children.size(); ++k) {
            for (const ClosedTerm &term : child(k))
                addTerm(result, term);
        }
        return result->size() <= maximumTerms;
    case ExpressionKind::Product: {
        ClosedForm product{constantTerm(Number(Fraction(1)))};
        for (int k = 0; k < n.children.size(); ++k) {
            ClosedForm next;
            if (!multiplyForms(product, child(k), &next))
                return false;
            product = next;
        }
        *result = product;
        return true;
    }
    case ExpressionKind::Reciprocal:
        return reciprocalForm(child(0), result);
    case ExpressionKind::Power: {
        Number exponent;
        if (!constantOf(child(1), &exponent))
            return false;
        return powerForm(child(0), exponent, result);
    }
    case ExpressionKind::Call:
        return callForm(n.function, child(0), result);
    }
    return false;
}

// cos(k theta) and sin(k theta) / sin(theta) as polynomials in cos(theta): Chebyshev's T_k and
// U_(k-1), by T_(j+1) = 2c T_j - T_(j-1) and the same recurrence for U.
void chebyshev(int k, QVector<Fraction> *cosine, QVector<Fraction> *sineOver)
{
    QVector<Fraction> t0{Fraction(1)}, t1{Fraction(0), Fraction(1)};
    QVector<Fraction> u0{Fraction(0)}, u1{Fraction(1)};
    const auto step = [](const QVector<Fraction> &a, const QVector<Fraction> &b) {
        QVector<Fraction> next(b.size() + 1, Fraction(0));
        for (int i = 0; i < b.size(); ++i)
            next[i + 1] += b.at(i) * Fraction(2);
        for (int i = 0; i < a.size(); ++i)
            next[i] += -a.at(i);
        return next;
    };
    for (int j = 1; j < k; ++j) {
        QVector<Fraction> t2 = step(t0, t1), u2 = step(u0, u1);
        t0 = t1;
        t1 = t2;
        u0 = u1;
        u1 = u2;
    }
    *cosine = k == 0 ? t0 : t1;
    *sineOver = k == 0 ? u0 : u1;
}

} // namespace

bool inSlowerTrig(const ClosedTerm &term, const Number &w, ClosedForm *result)
{
    result->clear();
    const long double ratio = term.frequency.value / w.value;
    const long double k = nearbyintl(ratio);
    // Beyond a few multiples the powers of the slower sine and cosine make an answer that is
    // right but that nobody reads: y''+y = sec(0.1x) keeps its integrals instead.
    if (term.sinPower < 0 || term.cosPower < 0 || term.log != LogKind::None || k < 1.0L
        || k > maximumMultiple || fabsl(ratio - k) > 64.0L * LDBL_EPSILON * k)
        return false;
    QVector<Fraction> cosine, sineOver;
    chebyshev(static_cast<int>(k), &cosine, &sineOver);
    ClosedTerm base = term;
    base.frequency = w;
    base.sinPower = 0;
    base.cosPower = 0;
    ClosedForm product{base};
    const auto times = [&](const QVector<Fraction> &polynomial, int sinPower) {
        ClosedForm factor;
        for (int i = 0; i < polynomial.size(); ++i) {
            ClosedTerm piece;
            piece.coefficient = Number(polynomial.at(i));
            piece.frequency = w;
            piece.cosPower = i;
            piece.sinPower = sinPower;
            if (!piece.coefficient.isZero())
                factor.append(piece);
        }
        ClosedForm next;
        const bool ok = multiplyForms(product, factor, &next);
        product = next;
        return ok;
    };
    for (int j = 0; j < term.cosPower; ++j) {
        if (!times(cosine, 0))
            return false;
    }
    for (int j = 0; j < term.sinPower; ++j) {
        if (!times(sineOver, 1))
            return false;
    }
    *result = product;
    return true;
}

namespace {

bool hasTrigFactor(const ClosedTerm &term)
{
    return term.hasTrig() || (term.log != LogKind::None && term.log != LogKind::LinearExp);
}

} // namespace

bool multiplyForms(const ClosedForm &a, const ClosedForm &b, ClosedForm *product)
{
    ClosedForm result;
    for (const ClosedTerm &x : a) {
        for (const ClosedTerm &y : b) {
            ClosedTerm p;
            if (multiplyTerms(x, y, &p)) {
                addTerm(&result, p);
                continue;
            }
            if (!hasTrigFactor(x) || !hasTrigFactor(y))
                return false;
            // The faster of the two in the slower one's sine and cosine.
            const bool xFaster = x.frequency.value > y.frequency.value;
            ClosedForm faster;
            if (!inSlowerTrig(xFaster ? x : y, xFaster ? y.frequency : x.frequency, &faster))
                return false;
            ClosedForm partial;
            if (!multiplyForms(faster, ClosedForm{xFaster ? y : x}, &partial))
                return false;
            for (const ClosedTerm &term : partial)
                addTerm(&result, term);
        }
        if (result.size() > maximumTerms)
            return false;
    }
    *product = result;
    return true;
}

bool forcingTerms(const Forcing &forcing, ClosedForm *form)
{
    const Expression &expression = forcing.expression;
    QVector<ClosedForm> forms(expression.nodes.size());
    form->clear();
    for (int summand : forcing.summands) {
        for (int i = expression.at(summand).first; i <= summand; ++i) {
            if (!nodeForm(expression, i, &forms, &forms[i]))
                return false;
        }
        for (const ClosedTerm &term : forms.at(summand))
            addTerm(form, term);
    }
    return true;
}

ClosedForm kernelTerms(const QVector<KernelTerm> &kernel)
{
    ClosedForm form;
    for (const KernelTerm &k : kernel) {
        ClosedTerm term;
        term.coefficient = recognized(k.coefficient);
        term.power = Fraction(k.power);
        term.rate = recognized(k.rate);
        if (k.trig != TrigKind::None) {
            term.frequency = recognized(k.frequency);
            if (k.trig == TrigKind::Sin)
                term.sinPower = 1;
            else
                term.cosPower = 1;
        }
        addTerm(&form, term);
    }
    return form;
}
