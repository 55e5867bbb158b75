#include "writers/jsonwriter.h"

#include "equation/equation.h"
#include "report/report.h"
#include "roots/exacttext.h"
#include "solution/closedformtext.h"
#include "solution/variation.h"
#include "solution/precisevalues.h"
#include "writers/steptext.h"
#include "writers/textwriter.h"
#include "writers/variationwriter.h"


#include <charconv>
#include <cmath>

namespace {

void appendJsonString(QString *out, const QString &text)
{
    *out += QLatin1Char('"');
    const QChar *data = text.constData();
    const int size = static_cast<int>(text.size());
    // Most characters stand for themselves: they are copied in runs, and only the few that need
    // an escape break a run.
    int runStart = 0;
    for (int i = 0; i < size; ++i) {
        const char16_t c = data[i].unicode();
        if (c >= 0x20 && c != u'"' && c != u'\\')
            continue;
        out->append(data + runStart, i - runStart);
        runStart = i + 1;
        switch (c) {
        case u'"':
            *out += QLatin1String("\\\"");
            break;
        case u'\\':
            *out += QLatin1String("\\\\");
            break;
        case u'\n':
            *out += QLatin1String("\\n");
            break;
        case u'\r':
            *out += QLatin1String("\\r");
            break;
        case u'\t':
            *out += QLatin1String("\\t");
            break;
        default:
            *out += QStringLiteral("\\u%1").arg(static_cast<int>(c), 4, 16, QLatin1Char('0'));
        }
    }
    out->append(data + runStart, size - runStart);
    *out += QLatin1Char('"');
}

void appendJsonNumber(QString *out, long double value)
{
    // 21 significant digits are enough for every 64-bit mantissa to read back unchanged;
    // QString::number would narrow to double first. to_chars writes what printf's %.21Lg
    // writes, without parsing a format at every call.
    char text[64];
    std::to_chars_result end{};
    // Whole numbers of a moderate size are common (0, 1, -2) and exact in both forms.
    if (value == 0.0L && std::signbit(value)) {
        *out += QLatin1String("\"-0\"");
        return;
    }
    if (value == std::trunc(value) && fabsl(value) < 1e15L)
        end = std::to_chars(text, text + sizeof text, static_cast<long long>(value));
    else
        end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 21);
    *out += QLatin1Char('"');
    *out += QLatin1String(text, static_cast<int>(end.ptr - text));
    *out += QLatin1Char('"');
}

// The exact decimal of a rational whose denominator has no prime but 2 and 5, when it takes at
// most 40 digits; false otherwise.
bool terminatingDecimal(const Fraction &f, QString *text)
{
    const QString plain = f.text();
    const int slash = plain.indexOf(QLatin1Char('/'));
    if (slash < 0) {
        *text = plain;
        return plain.size() <= 41;
    }
    // n/d = n * 2^(k-a) 5^(k-b) / 10^k for d = 2^a 5^b and k = max(a, b).
    fmpz_t d, n;
    fmpz_init(d);
    fmpz_init(n);
    fmpz_set(d, fmpq_denref(f.raw()));
    fmpz_set(n, fmpq_numref(f.raw()));
    int twos = 0, fives = 0;
    while (fmpz_divisible_si(d, 2)) {
        fmpz_divexact_si(d, d, 2);
        ++twos;
    }
    while (fmpz_divisible_si(d, 5)) {
        fmpz_divexact_si(d, d, 5);
        ++fives;
    }
    const bool terminating = fmpz_is_one(d) && std::max(twos, fives) <= 40;
    if (terminating) {
        const int k = std::max(twos, fives);
        for (int i = twos; i < k; ++i)
            fmpz_mul_si(n, n, 2);
        for (int i = fives; i < k; ++i)
            fmpz_mul_si(n, n, 5);
        const bool negative = fmpz_sgn(n) < 0;
        fmpz_abs(n, n);
        char *digitsText = fmpz_get_str(nullptr, 10, n);
        QString digits = QString::fromLatin1(digitsText);
        flint_free(digitsText);
        if (digits.size() <= k)
            digits = QString(k - digits.size() + 1, QLatin1Char('0')) + digits;
        digits.insert(digits.size() - k, QLatin1Char('.'));
        *text = (negative ? QStringLiteral("-") : QString()) + digits;
    }
    fmpz_clear(d);
    fmpz_clear(n);
    return terminating;
}

// The report written member by member into one string, which grows in place instead of being
// put together from copies of its parts.
class JsonWriter
{
public:
    explicit JsonWriter(JsonLayout layout) : layout(layout) { out.reserve(8192); }

    QString out;

    // The break before an item at the given depth: a new line and its indentation, or nothing
    // when the whole report goes on one line.
    void lineBreak(int level)
    {
        if (layout == JsonLayout::Indented) {
            out += QLatin1Char('\n');
            out += QString(2 * level, QLatin1Char(' '));
        }
    }

    // The name of a member and its colon; the caller writes the value. Every member but the
    // first of its object is preceded by separator.
    void name(const char *key, const char *separator = ", ")
    {
        out += QLatin1String(separator);
        out += QLatin1Char('"');
        out += QLatin1String(key);
        out += QLatin1String("\": ");
    }

    void firstName(const char *key) { name(key, ""); }

    void string(const QString &text) { appendJsonString(&out, text); }
    void number(long double value) { appendJsonNumber(&out, value); }
    void integer(int value) { out += QString::number(value); }
    void boolean(bool value) { out += value ? QLatin1String("true") : QLatin1String("false"); }

    void numbers(const QVector<long double> &values)
    {
        out += QLatin1Char('[');
        for (int i = 0; i < values.size(); ++i) {
            if (i > 0)
                out += QLatin1String(", ");
            number(values.at(i));
        }
        out += QLatin1Char(']');
    }

    // One step per line: the steps are the part of the report people read in the JSON too.
    void steps(const QVector<QString> &texts)
    {
        if (texts.isEmpty()) {
            out += QLatin1String("[]");
            return;
        }
        out += QLatin1Char('[');
        for (int i = 0; i < texts.size(); ++i) {
            if (i > 0)
                out += QLatin1Char(',');
            lineBreak(2);
            string(texts.at(i));
        }
        lineBreak(1);
        out += QLatin1Char(']');
    }

    // A solution is rich text for the result pane, the other two kinds are plain lines.
    void result(const Report &report)
    {
        const char *kind = "stopped";
        if (report.kind == ResultKind::Solution)
            kind = report.status == AnswerStatus::Complete ? "solution" : "partial";
        else if (report.kind == ResultKind::Message)
            kind = "message";
        out += QLatin1Char('{');
        firstName("kind");
        string(QLatin1String(kind));
        name(report.kind == ResultKind::Solution ? "html" : "text");
        string(report.resultText);
        out += QLatin1Char('}');
    }

    void roots(const QVector<Root> &roots)
    {
        out += QLatin1Char('[');
        for (int i = 0; i < roots.size(); ++i) {
            if (i > 0)
                out += QLatin1String(", ");
            out += QLatin1Char('{');
            firstName("re");
            number(roots.at(i).re);
            name("im");
            number(roots.at(i).im);
            out += QLatin1Char('}');
        }
        out += QLatin1Char(']');
    }

    void matrix(const QVector<QVector<long double>> &rows)
    {
        out += QLatin1Char('[');
        for (int i = 0; i < rows.size(); ++i) {
            if (i > 0)
                out += QLatin1String(", ");
            numbers(rows.at(i));
        }
        out += QLatin1Char(']');
    }

    // One group x^power e^(exp x) (cos(x) cos(freq x) + sin(x) sin(freq x)), each polynomial as
    // its coefficients from x^0 up.
    void group(const ParticularGroup &group)
    {
        out += QLatin1Char('{');
        firstName("exp");
        number(group.rightSide.rate);
        name("freq");
        number(group.rightSide.frequency);
        name("power");
        integer(group.power);
        name("cos");
        numbers(group.cosPart);
        name("sin");
        numbers(group.sinPart);
        out += QLatin1Char('}');
    }

    // y_p = x^power (q0 + q1 x + ...): the power as a JSON number, the coefficients as
    // full-precision strings like every other computed number; a right side with exponentials,
    // sines or cosines adds its groups, and its coefficients are then empty.
    void particular(const ParticularSolution &particular)
    {
        out += QLatin1Char('{');
        firstName("power");
        integer(particular.power);
        name("coefficients");
        numbers(particular.coefficients);
        if (!particular.groups.isEmpty()) {
            name("groups");
            out += QLatin1Char('[');
            for (int i = 0; i < particular.groups.size(); ++i) {
                if (i > 0)
                    out += QLatin1String(", ");
                group(particular.groups.at(i));
            }
            out += QLatin1Char(']');
        }
        out += QLatin1Char('}');
    }

    // The part of y_p found by variation of parameters: the summands f of the right side it
    // takes, the lower limit of its integrals and the ends of the interval it holds on (null
    // where there is none), and the part itself as other mathematics programs read it, closed
    // where every integral was; the terms hold the rest of the answer.
    void variation(const Equation &equation)
    {
        const Variation &part = *equation.variation;
        out += QLatin1Char('{');
        firstName("f");
        string(forcingText(equation.rightText, part.forcing));
        name("lower");
        number(part.lower);
        name("interval");
        out += QLatin1Char('[');
        const long double ends[] = {part.low, part.high};
        for (int i = 0; i < 2; ++i) {
            const long double end = ends[i];
            if (i > 0)
                out += QLatin1String(", ");
            if (std::isfinite(end))
                number(end);
            else
                out += QLatin1String("null");
        }
        out += QLatin1Char(']');
        name("cas");
        string(variationAnswer(equation, MathFormat::Plain));
        // Where the integrals were found in closed form, each antiderivative u_i in x.
        name("antiderivatives");
        if (!part.closed) {
            out += QLatin1String("null");
        } else {
            out += QLatin1Char('[');
            for (int i = 0; i < part.antiderivatives.size(); ++i) {
                if (i > 0)
                    out += QLatin1String(", ");
                string(closedFormText(part.antiderivatives.at(i), QLatin1Char('x'),
                                      ClosedStyle::Plain));
            }
            out += QLatin1Char(']');
        }
        out += QLatin1Char('}');
    }

    // A rate or frequency as the answer states it: the exact decimal where it has one, 40
    // digits of an exact rational that has none, else the 80-bit value.
    void statedNumber(long double value, bool exact, const Fraction &stated)
    {
        if (!exact) {
            number(value);
            return;
        }
        QString decimal;
        if (terminatingDecimal(stated, &decimal)) {
            out += QLatin1Char('"');
            out += decimal;
            out += QLatin1Char('"');
            return;
        }
        char *text = arb_get_str(Ball(stated).raw(), 40, ARB_STR_NO_RADIUS);
        out += QLatin1Char('"');
        out += QLatin1String(text);
        out += QLatin1Char('"');
        flint_free(text);
    }

    // A term's coefficient, to 50 digits where the constants were refined: the digits beyond
    // one long double are what lets a reader meet conditions held through large cancelling
    // constants.
    void coefficient(const ReportedTerm &term)
    {
        if (!term.precise) {
            number(term.coefficient);
            return;
        }
        char *text = arb_get_str(Ball(term.preciseCoefficient).raw(), 50, ARB_STR_NO_RADIUS);
        out += QLatin1Char('"');
        out += QLatin1String(text);
        out += QLatin1Char('"');
        flint_free(text);
    }

    // Each term as coefficient * c_constant * x^power * e^(exp x) * trig(freq x), one per line.
    void terms(const QVector<ReportedTerm> &terms)
    {
        if (terms.isEmpty()) {
            out += QLatin1String("[]");
            return;
        }
        out += QLatin1Char('[');
        for (int i = 0; i < terms.size(); ++i) {
            const ReportedTerm &term = terms.at(i);
            if (i > 0)
                out += QLatin1Char(',');
            lineBreak(2);
            out += QLatin1Char('{');
            firstName("coefficient");
            coefficient(term);
            name("constant");
            integer(term.constant);
            name("power");
            integer(term.power);
            name("exp");
            statedNumber(term.rate, term.shapeExact, term.exactRate);
            name("freq");
            statedNumber(term.frequency, term.shapeExact, term.exactFrequency);
            name("trig");
            string(QLatin1String(trigName(term.trig)));
            out += QLatin1Char('}');
        }
        lineBreak(1);
        out += QLatin1Char(']');
    }

    // Whether the exact answer was substituted exactly, then the residuals as full-precision
    // strings; the conditions' one is empty when no constants were fitted to conditions.
    void check(const CheckResult &check)
    {
        out += QLatin1Char('{');
        firstName("exact");
        boolean(check.exact);
        name("equation");
        number(check.equationResidual);
        name("conditions");
        if (check.conditionsChecked)
            number(check.conditionResidual);
        else
            out += QLatin1String("\"\"");
        name("passed");
        boolean(check.passed);
        out += QLatin1Char('}');
    }

    // The exact roots, each distinct root once with its multiplicity, in the three forms; the
    // constants and the solution have no exact form yet and stay null.
    void exact(const ExactRoots &exact, const ExactSolution &solution)
    {
        if (!exact.available) {
            out += QLatin1String("null");
            return;
        }
        out += QLatin1String("{\"roots\": [");
        for (int i = 0; i < exact.roots.size(); ++i) {
            const ExactRoot &root = exact.roots.at(i);
            if (i > 0)
                out += QLatin1String(", ");
            out += QLatin1Char('{');
            name("text", "");
            string(plainText(exactRootForm(root, ExactForm::Report)));
            name("latex");
            string(exactRootForm(root, ExactForm::Latex));
            name("cas");
            string(exactRootForm(root, ExactForm::Cas));
            name("multiplicity");
            integer(root.multiplicity);
            out += QLatin1Char('}');
        }
        out += QLatin1String("], \"constants\": ");
        if (solution.actual) {
            out += QLatin1Char('[');
            for (int i = 0; i < solution.constants.size(); ++i) {
                const Surd &c = solution.constants.at(i);
                out += i > 0 ? QLatin1String(", {") : QLatin1String("{");
                name("text", "");
                string(surdForm(c, ExactForm::Report));
                name("latex");
                string(surdForm(c, ExactForm::Latex));
                name("cas");
                string(surdForm(c, ExactForm::Cas));
                out += QLatin1Char('}');
            }
            out += QLatin1Char(']');
        } else {
            out += QLatin1String("null");
        }
        out += QLatin1String(", \"solution\": ");
        if (solution.available) {
            out += QLatin1Char('{');
            name("text", "");
            string(plainText(exactSolutionForm(solution, ExactForm::Report)));
            name("latex");
            string(exactSolutionForm(solution, ExactForm::Latex));
            name("cas");
            string(exactSolutionForm(solution, ExactForm::Cas));
            out += QLatin1Char('}');
        } else {
            out += QLatin1String("null");
        }
        out += QLatin1Char('}');
    }

    // The next member of the report object, on its own line when indented.
    void member(const char *key)
    {
        out += QLatin1Char(',');
        lineBreak(1);
        name(key, "");
    }

private:
    static const char *trigName(TrigKind trig)
    {
        switch (trig) {
        case TrigKind::Cos:
            return "cos";
        case TrigKind::Sin:
            return "sin";
        case TrigKind::None:
            break;
        }
        return "";
    }

    JsonLayout layout;
};

} // namespace

QString jsonString(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    appendJsonString(&out, text);
    return out;
}

QString jsonNumber(long double value)
{
    QString out;
    appendJsonNumber(&out, value);
    return out;
}

QString jsonReport(const Report &report, JsonLayout layout)
{
    JsonWriter json(layout);
    QString &out = json.out;
    out += QLatin1Char('{');
    json.lineBreak(1);
    json.firstName("left");
    json.string(report.left);
    json.member("right");
    json.string(report.right);
    json.member("steps");
    json.steps(stepTexts(report.steps));
    json.member("result");
    json.result(report);
    if (report.classified) {
        json.member("type");
        json.string(report.typeSentence);
        json.member("solvable");
        json.boolean(report.solvable);
    }
    if (report.characteristicSolved) {
        json.member("roots");
        json.roots(report.roots);
    }
    if (report.characteristicSolved) {
        json.member("exact");
        json.exact(report.exactRoots, report.exactSolution);
    }
    if (report.particular.found) {
        json.member("particular");
        json.particular(report.particular);
    }
    if (report.particular.found && report.equation && report.equation->variation) {
        json.member("variation");
        json.variation(*report.equation);
    }
    if (report.wronskianKnown) {
        json.member("wronskian");
        json.number(report.wronskian);
    }
    if (report.matrixAvailable) {
        json.member("matrix");
        json.matrix(report.matrix);
    }
    if (report.constantsKnown) {
        json.member("constants");
        json.numbers(report.constants);
    }
    if (report.kind == ResultKind::Solution) {
        json.member("terms");
        json.terms(report.terms);
        json.member("check");
        json.check(report.check);
    }
    json.lineBreak(0);
    out += QLatin1Char('}');
    return out;
}
