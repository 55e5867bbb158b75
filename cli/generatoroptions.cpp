/*
 * Turns a request for generated problems into a GeneratorOptions or one error message. The options
 * are first declared on the parser; once it has parsed, asksToGenerate() tells the caller whether
 * to go this way, and readGeneratorOptions() hands the text of each given option to a small reader
 * that checks and stores it. Options not given keep what the struct already holds. Checks that
 * span several options wait until those are read, and the command that repeats the draw is built
 * last.
 */
#include "cli/generatoroptions.h"

#include "cli/generator.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <algorithm>

namespace {

// Ties a word of --roots to its flag for both readKinds() and kindsText(), so a kind added here is
// accepted and written back. The flag must not be 0, which readKinds() takes for an unknown name.
struct KindName
{
    const char *name;
    int bit;
};
const KindName kindNames[] = {{"distinct", DistinctRoots},
                              {"repeated", RepeatedRoots},
                              {"complex", ComplexRoots},
                              {"zero", ZeroRoot}};

// Their order decides which one is named when several come without --generate: --seed=4 --order=2
// is answered with "--order goes with --generate". An option missing here would go unnoticed
// without --generate. -f is absent because solving and batches use it too.
const char *const companions[] = {"order", "roots", "right", "conditions", "seed", "key"};

// Inverse of readKinds(): 0 becomes "any", and the names come out in table order whatever was
// typed, so zero,complex is written as complex,zero.
QString kindsText(int kinds)
{
    if (kinds == 0)
        return QStringLiteral("any");
    QStringList names;
    for (const KindName &kind : kindNames) {
        if (kinds & kind.bit)
            names.append(QLatin1String(kind.name));
    }
    return names.join(QLatin1Char(','));
}

bool readCount(const QString &text, int *count, QString *error)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 1 || value > maximumGeneratedProblems) {
        *error = QStringLiteral("--generate: \"%1\" is not a number of problems from 1 to %2")
                     .arg(text)
                     .arg(maximumGeneratedProblems);
        return false;
    }
    *count = value;
    return true;
}

// Accepts one order or a range with both ends included: "3" sets minimum and maximum to 3, "2-4"
// sets them to 2 and 4. A refused text leaves both fields as they were.
bool readOrders(const QString &text, GeneratorOptions *options, QString *error)
{
    const QStringList ends = text.split(QLatin1Char('-'));
    bool okLow = false;
    bool okHigh = false;
    const int low = ends.value(0).toInt(&okLow);
    // A leading or trailing '-' leaves an empty part that toInt() refuses, so "-3" and "2-" fail.
    // "2-3-4" gets low as its upper end here, but its three parts are refused below.
    const int high = ends.size() == 2 ? ends.at(1).toInt(&okHigh) : low;
    // A lone number has no upper end to convert, so it borrows the verdict on the lower one;
    // otherwise "3" would be refused.
    okHigh = ends.size() == 1 ? okLow : okHigh;
    if (ends.size() > 2 || !okLow || !okHigh || low < 1 || high > 9 || low > high) {
        *error = QStringLiteral("--order: \"%1\" is not an order from 1 to 9 or a range of them "
                                "such as 2-4")
                     .arg(text);
        return false;
    }
    options->minimumOrder = low;
    options->maximumOrder = high;
    return true;
}

// Gathers a comma-separated list into one set of flags, where a repeated name changes nothing.
// *kinds is written once the whole list has passed, so a bad name leaves the old value.
bool readKinds(const QString &text, int *kinds, QString *error)
{
    // "any" has to be the whole text: it is not in the table, so "any,zero" is refused as an
    // unknown kind.
    if (text == QLatin1String("any")) {
        *kinds = 0;
        return true;
    }
    int read = 0;
    const QStringList names = text.split(QLatin1Char(','));
    for (const QString &name : names) {
        int bit = 0;
        for (const KindName &kind : kindNames) {
            if (name == QLatin1String(kind.name))
                bit = kind.bit;
        }
        // Empty text and a doubled comma end here too, since split() keeps empty parts.
        if (bit == 0) {
            *error = QStringLiteral("--roots: unknown kind \"%1\": use any, or a list of "
                                    "distinct, repeated, complex and zero")
                         .arg(name);
            return false;
        }
        read |= bit;
    }
    *kinds = read;
    return true;
}

// Matches the whole word with its case, so "None" is refused and *right keeps its value. The words
// must agree with the rights table in reproducingCommand(), or the printed command could not be
// read back.
bool readRight(const QString &text, RightSideKind *right, QString *error)
{
    if (text == QLatin1String("none"))
        *right = RightSideKind::None;
    else if (text == QLatin1String("polynomial"))
        *right = RightSideKind::Polynomial;
    else if (text == QLatin1String("exponential"))
        *right = RightSideKind::Exponential;
    else {
        *error = QStringLiteral("--right: unknown kind \"%1\": use none, polynomial or "
                                "exponential")
                     .arg(text);
        return false;
    }
    return true;
}

bool readPlace(const QString &text, ConditionPlace *place, QString *error)
{
    if (text == QLatin1String("none"))
        *place = ConditionPlace::None;
    else if (text == QLatin1String("at-zero"))
        *place = ConditionPlace::AtZero;
    else if (text == QLatin1String("elsewhere"))
        *place = ConditionPlace::Elsewhere;
    else {
        *error = QStringLiteral("--conditions: unknown place \"%1\": use none, at-zero or "
                                "elsewhere")
                     .arg(text);
        return false;
    }
    return true;
}

bool readSheetFormat(const QString &text, SheetFormat *format, QString *error)
{
    if (text == QLatin1String("json"))
        *format = SheetFormat::JsonLines;
    else if (text == QLatin1String("latex"))
        *format = SheetFormat::Latex;
    else if (text == QLatin1String("markdown"))
        *format = SheetFormat::Markdown;
    else {
        *error = QStringLiteral("--generate writes json, latex or markdown, not \"%1\"").arg(text);
        return false;
    }
    return true;
}

// Some order of the range must hold the kinds; the others are left out of the draw.
bool kindsFitOrders(const GeneratorOptions &options, QString *error)
{
    if (options.rootKinds == 0)
        return true;
    for (int order = options.minimumOrder; order <= options.maximumOrder; ++order) {
        if (orderHolds(order, options.rootKinds))
            return true;
    }
    const QString orders =
        options.minimumOrder == options.maximumOrder
            ? QString::number(options.minimumOrder)
            : QStringLiteral("%1-%2").arg(options.minimumOrder).arg(options.maximumOrder);
    const int least = leastOrderFor(options.rootKinds);
    // No order in the range fitted. If even the highest lies under the least the kinds need, the
    // message gives that least order; otherwise the range reaches far enough, and the message
    // blames the lack of an even order.
    if (options.maximumOrder < least)
        *error = QStringLiteral("--roots=%1 needs an order of at least %2, and --order=%3 stays "
                                "below it")
                     .arg(kindsText(options.rootKinds))
                     .arg(least)
                     .arg(orders);
    else
        *error = QStringLiteral("--roots=complex needs an even order, and --order=%1 has none")
                     .arg(orders);
    return false;
}

QString formatName(SheetFormat format)
{
    switch (format) {
    case SheetFormat::Latex:
        return QStringLiteral("latex");
    case SheetFormat::Markdown:
        return QStringLiteral("markdown");
    case SheetFormat::JsonLines:
        break;
    }
    return QStringLiteral("json");
}

// The options as a command that draws the same set again, for the sheet's header.
QString reproducingCommand(const GeneratorOptions &options)
{
    // Both tables are indexed by the numeric value of their enum, so the words must stand in the
    // order in which RightSideKind and ConditionPlace number their values, or the command would
    // name the wrong kind.
    const char *const rights[] = {"none", "polynomial", "exponential"};
    const char *const places[] = {"none", "at-zero", "elsewhere"};
    const QString orders =
        options.minimumOrder == options.maximumOrder
            ? QString::number(options.minimumOrder)
            : QStringLiteral("%1-%2").arg(options.minimumOrder).arg(options.maximumOrder);
    // Defaults are spelled out as well, so the command does not depend on them. Five problems of
    // order 2 to 4 begin with --generate=5 --order=2-4. The four texts share one arg() call, which
    // fills %2 to %5 in a single pass.
    return QStringLiteral("tarnwick-cli --generate=%1 --order=%2 --roots=%3 --right=%4 "
                          "--conditions=%5 --seed=%6 -f %7")
        .arg(options.count)
        .arg(orders, kindsText(options.rootKinds),
             QLatin1String(rights[static_cast<int>(options.right)]),
             QLatin1String(places[static_cast<int>(options.conditions)]))
        .arg(options.seed)
        .arg(formatName(options.format));
}

} // namespace

// Each option takes a value and none has a default, so isSet() tells a given option from an absent
// one. The names are looked up again as plain text in companions and readGeneratorOptions() and
// must match there.
void addGeneratorOptions(QCommandLineParser *parser)
{
    // The descriptions are never shown: generatorHelpText() holds the help.
    parser->addOption({QStringLiteral("generate"), QStringLiteral("Generate problems."),
                       QStringLiteral("N")});
    parser->addOption({QStringLiteral("order"), QStringLiteral("Order or range of orders."),
                       QStringLiteral("ORDER")});
    parser->addOption({QStringLiteral("roots"), QStringLiteral("Kinds of roots."),
                       QStringLiteral("KINDS")});
    parser->addOption({QStringLiteral("right"), QStringLiteral("Kind of right side."),
                       QStringLiteral("KIND")});
    parser->addOption({QStringLiteral("conditions"), QStringLiteral("Where conditions hold."),
                       QStringLiteral("PLACE")});
    parser->addOption({QStringLiteral("seed"), QStringLiteral("Seed of the draw."),
                       QStringLiteral("SEED")});
    parser->addOption({QStringLiteral("key"), QStringLiteral("File of the answer key."),
                       QStringLiteral("FILE")});
}

// A companion alone counts too, so that the caller goes on to readGeneratorOptions() and gets a
// refusal; otherwise --seed=4 beside an equation would be ignored silently.
bool asksToGenerate(const QCommandLineParser &parser)
{
    if (parser.isSet(QStringLiteral("generate")))
        return true;
    for (const char *name : companions) {
        if (parser.isSet(QLatin1String(name)))
            return true;
    }
    return false;
}

bool readGeneratorOptions(const QCommandLineParser &parser, GeneratorOptions *options,
                          QString *error)
{
    // When asksToGenerate() has returned true, a missing --generate means that some companion is
    // set, and the loop returns with its name.
    if (!parser.isSet(QStringLiteral("generate"))) {
        for (const char *name : companions) {
            if (parser.isSet(QLatin1String(name))) {
                *error = QStringLiteral("--%1 goes with --generate").arg(QLatin1String(name));
                return false;
            }
        }
    }
    if (!parser.positionalArguments().isEmpty() || parser.isSet(QStringLiteral("condition"))
        || parser.isSet(QStringLiteral("not-applied")) || parser.isSet(QStringLiteral("batch"))) {
        *error = QStringLiteral("--generate makes its own problems: give no LEFT, RIGHT, -c, "
                                "--not-applied or --batch");
        return false;
    }
    if (!readCount(parser.value(QStringLiteral("generate")), &options->count, error))
        return false;
    if (parser.isSet(QStringLiteral("order"))
        && !readOrders(parser.value(QStringLiteral("order")), options, error))
        return false;
    if (parser.isSet(QStringLiteral("roots"))
        && !readKinds(parser.value(QStringLiteral("roots")), &options->rootKinds, error))
        return false;
    if (parser.isSet(QStringLiteral("right"))
        && !readRight(parser.value(QStringLiteral("right")), &options->right, error))
        return false;
    if (parser.isSet(QStringLiteral("conditions"))
        && !readPlace(parser.value(QStringLiteral("conditions")), &options->conditions, error))
        return false;
    if (parser.isSet(QStringLiteral("seed"))) {
        bool ok = false;
        const QString text = parser.value(QStringLiteral("seed"));
        // toULongLong takes "-1" and "+1" as well as it can; a seed is digits only.
        const bool digits = !text.isEmpty()
                            && std::all_of(text.cbegin(), text.cend(),
                                           [](QChar c) { return c >= QLatin1Char('0')
                                                                && c <= QLatin1Char('9'); });
        // Overflow clears ok, so 18446744073709551616 is refused, while leading zeros pass and 007
        // is the seed 7. The digits test looks for empty text separately because all_of() is true
        // for it.
        options->seed = text.toULongLong(&ok, 10);
        if (!ok || !digits) {
            *error = QStringLiteral("--seed: \"%1\" is not a whole number from 0 to "
                                    "18446744073709551615")
                         .arg(text);
            return false;
        }
    }
    // The parser gives -f the default "text", which is no sheet format. isSet() ignores defaults,
    // so without -f that word is not read and options->format stays as it was.
    if (parser.isSet(QStringLiteral("format"))
        && !readSheetFormat(parser.value(QStringLiteral("format")), &options->format, error))
        return false;
    // Has to follow the reading of -f, because whether a key is allowed depends on the final
    // format.
    if (parser.isSet(QStringLiteral("key"))) {
        options->keyFile = parser.value(QStringLiteral("key"));
        if (options->format == SheetFormat::JsonLines) {
            *error = QStringLiteral("--key goes with -f latex or -f markdown; the answers to "
                                    "JSON Lines come from --batch");
            return false;
        }
        if (options->keyFile.isEmpty()) {
            *error = QStringLiteral("--key: the file name is empty");
            return false;
        }
    }
    // Needs --order and --roots both read. For one not given it uses the struct's value, so
    // --roots alone is measured against the default order.
    if (!kindsFitOrders(*options, error))
        return false;
    options->commandLine = reproducingCommand(*options);
    return true;
}

// helpText() places this before the exit statuses. The bounds are typed by hand: 10000 repeats
// maximumGeneratedProblems and 9 the limit in readOrders(), so they have to change together.
QString generatorHelpText()
{
    return QStringLiteral(
        "Generating problems:\n"
        "      --generate=N             write N problems (1 to 10000) as JSON Lines for\n"
        "                                 --batch, or with -f latex or -f markdown as a\n"
        "                                 numbered worksheet\n"
        "      --order=ORDER            the order of each problem, 1 to 9, or a range\n"
        "                                 such as 2-4 (default 2)\n"
        "      --roots=KINDS            the kinds of root every problem has, and no\n"
        "                                 other: a list of distinct, repeated, complex\n"
        "                                 and zero, or any (the default) for a mix drawn\n"
        "                                 anew for each problem (the root 0 alone only\n"
        "                                 when asked for)\n"
        "      --right=KIND             the right side: none (the default), polynomial,\n"
        "                                 or exponential: e^(ax), cos(bx), sin(bx) and\n"
        "                                 their products, with whole a and b and times\n"
        "                                 a polynomial of degree 0 or 1; some meet a\n"
        "                                 root of the left side (resonance)\n"
        "      --conditions=PLACE       none (the default), at-zero, or elsewhere (all at\n"
        "                                 one point other than 0)\n"
        "      --seed=SEED              the seed of the draw, 0 to 2^64-1 (default 1);\n"
        "                                 the same options and seed give the same\n"
        "                                 problems\n"
        "      --key=FILE               with -f latex or -f markdown, write the answer\n"
        "                                 key, solved and checked by the program, to FILE\n"
        "Every problem is solved and checked before it is written. The exit status is\n"
        "then 0, 1 when no draw of a problem passed its check, or 2 for a usage error\n"
        "or a key that cannot be written.\n");
}
