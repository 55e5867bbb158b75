/*
 * Decides from the argument list what the program is to do: print the help or version, solve one
 * equation, run a batch, generate problems, or refuse. parseOptions() declares the options, lets
 * Qt split the arguments, and then tries the modes in a fixed order, filling the fields of
 * CliOptions that the chosen mode uses. Its result tells main() which way to go. The smaller
 * functions each check one value, and a side beginning with '-' that was taken for options gets a
 * hint added to its error.
 */
#include "cli/options.h"

#include "cli/generatoroptions.h"
#include "equation/decimaltext.h"
#include "equation/inputcheck.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QThread>

namespace {

// The checks refuse a longer side, and the window's left field takes no more. Refused here, with
// the other mistakes of the command line, the message can name the side and its length.
bool sideFits(const QString &name, const QString &side, QString *error)
{
    // A side of exactly maximumSideLength passes. size() counts UTF-16 units, so a character
    // outside the basic plane counts as two.
    if (side.size() <= maximumSideLength)
        return true;
    *error = QStringLiteral("the %1 side has %2 characters: give at most %3")
                 .arg(name)
                 .arg(side.size())
                 .arg(maximumSideLength);
    return false;
}

// What to do when a side that begins with '-' was read as options.
QString sideAsOptionHint(const QString &argument)
{
    // Opens with ": " because the callers append it to an error message that is already complete.
    return QStringLiteral(": \"%1\" reads as options; when a side begins with '-', put '--' "
                          "before the sides: tarnwick-cli [OPTION]... -- LEFT RIGHT")
        .arg(argument);
}

// The hint for the first argument before "--" that begins with a single '-' and holds one of the
// unknown short options the parser met; empty when none does, as for a misspelt long option.
QString sideAsOptionHint(const QStringList &arguments, const QStringList &unknownNames)
{
    for (const QString &argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            break;
        if (argument.size() < 2 || !argument.startsWith(QLatin1Char('-'))
            || argument.at(1) == QLatin1Char('-'))
            continue;
        for (const QString &name : unknownNames) {
            // For -y{1}+2y the parser reports the unknown short option y, which stands at index 1,
            // so this argument is quoted in the hint. Names of more than one character come from
            // long options and are passed over.
            if (name.size() == 1 && argument.indexOf(name, 1) > 0)
                return sideAsOptionHint(argument);
        }
    }
    return QString();
}

// More threads than this would only share the same few processors.
const int maximumJobs = 256;

// toInt() clears ok for empty, malformed or overflowing text. *jobs changes on success alone, so
// the caller can put a default there first, as parseOptions() does.
bool readJobs(const QString &text, int *jobs, QString *error)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 1 || value > maximumJobs) {
        *error = QStringLiteral("--jobs: \"%1\" is not a whole number from 1 to %2")
                     .arg(text)
                     .arg(maximumJobs);
        return false;
    }
    *jobs = value;
    return true;
}

// Returns false without an error text, because its two uses in parseOptions() word the refusal
// differently: a batch accepts fewer formats than a single equation. *format is then unchanged.
bool readFormat(const QString &name, OutputFormat *format)
{
    if (name == QLatin1String("text"))
        *format = OutputFormat::Text;
    else if (name == QLatin1String("html"))
        *format = OutputFormat::Html;
    else if (name == QLatin1String("json"))
        *format = OutputFormat::Json;
    else if (name == QLatin1String("latex"))
        *format = OutputFormat::Latex;
    else if (name == QLatin1String("markdown"))
        *format = OutputFormat::Markdown;
    else
        return false;
    return true;
}

} // namespace

// Two fixed parts stand around generatorHelpText(), which keeps the generator's options with the
// code that reads them. The 256 under --jobs repeats maximumJobs by hand, so both have to change
// together.
QString helpText()
{
    // Laid out by hand in the GNU manner, which QCommandLineParser::helpText() does not follow;
    // the options themselves are still read by the parser below.
    return QStringLiteral(
        "Usage: tarnwick-cli [OPTION]... LEFT [RIGHT]\n"
        "  or:  tarnwick-cli --batch < PROBLEMS\n"
        "  or:  tarnwick-cli --generate=N [OPTION]...\n"
        "Solve a linear ordinary differential equation with constant coefficients and\n"
        "print the report of every step.\n"
        "\n"
        "LEFT and RIGHT are the two sides as typed into the program's window, for example\n"
        "y{2}+3y{1}+2y; a missing or blank RIGHT means 0. A LEFT that begins with '-'\n"
        "follows '--'.\n"
        "\n"
        "  -c, --condition=POINT:VALUE  add one initial condition; repeat it in\n"
        "                                 derivative order, starting with the function\n"
        "                                 itself (C-locale decimals, e.g. 0:1)\n"
        "      --not-applied            record the conditions without applying them\n"
        "  -f, --format=FORMAT          write FORMAT: text (the default), html, json,\n"
        "                                 latex or markdown\n"
        "      --batch                  read problems as JSON Lines from standard input,\n"
        "                                 {\"left\": ..., \"right\": ..., \"conditions\":\n"
        "                                 [[point, value], ...], \"applied\": true}\n"
        "                                 (points and values as numbers or strings,\n"
        "                                 as Save problem writes them),\n"
        "                                 and write one JSON answer per line, or with\n"
        "                                 -f latex or -f markdown one document with\n"
        "                                 every problem and its worked solution\n"
        "  -j, --jobs=N                 with --batch, solve up to N lines at once (1 to\n"
        "                                 256; default: one per processor); the answers\n"
        "                                 keep the order of the lines\n"
        "  -h, --help                   display this help and exit\n"
        "  -v, --version                output version information and exit\n"
        "\n")
        + generatorHelpText()
        + QStringLiteral(
        "\n"
        "Exit status:\n"
        " 0  the checked solution of the stated problem\n"
        " 1  a message: an equation the program does not solve, or a submission stopped\n"
        "    while regrouping\n"
        " 2  input the program's window would not submit, or a usage error\n"
        " 3  a partial answer: only the homogeneous part, constants not determined, or an\n"
        "    answer that failed its check\n"
        "\n"
        "Report bugs to: tarnwick@example.org\n");
}

// main() trims the last line break, and its writeLines() adds one back.
QString versionText(const QString &version)
{
    return QStringLiteral("tarnwick-cli %1\n"
                          "Copyright (C) 2026 The Tarnwick authors.\n"
                          "There is NO WARRANTY, to the extent permitted by law.\n")
        .arg(version);
}

// Splits at the colon and has both halves read as numbers: "0:1" gives the point 0 and the value
// 1. A text with no colon or with two, such as "0:1:2", does not have two parts and is refused
// before a number is read.
bool parseCondition(const QString &text, InitialCondition *condition, QString *error)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2) {
        *error = QStringLiteral("condition \"%1\" is not of the form POINT:VALUE").arg(text);
        return false;
    }
    // Tells which half to blame: if the point was read, the failure lies in the value.
    bool pointRead = false;
    if (readConditionTexts(parts.at(0), parts.at(1), condition, &pointRead))
        return true;
    *error = pointRead ? QStringLiteral("condition \"%1\": the value \"%2\" is not a number")
                             .arg(text, parts.at(1))
                       : QStringLiteral("condition \"%1\": the point \"%2\" is not a number")
                             .arg(text, parts.at(0));
    return false;
}

// *text is written for Help, Version and Error and left alone for the other results. After Error,
// *options may be partly filled.
OptionsResult parseOptions(const QStringList &arguments, CliOptions *options, QString *text)
{
    QCommandLineParser parser;
    // Not addHelpOption(): its --help-all would list Qt's GUI options, which a QtCore program
    // does not read. The descriptions below are never shown: helpText() holds the help.
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Displays this help."));
    parser.addOption(helpOption);
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption conditionOption(
        {QStringLiteral("c"), QStringLiteral("condition")},
        QStringLiteral("One initial condition; repeat it in derivative order, starting with the "
                       "function itself. C-locale decimals, e.g. 0:1."),
        QStringLiteral("POINT:VALUE"));
    const QCommandLineOption notAppliedOption(
        QStringLiteral("not-applied"),
        QStringLiteral("Record the conditions in the report without applying them."));
    // The default "text" makes value() usable below without -f, while isSet() still tells whether
    // the user gave it; the batch and generator branches depend on that difference.
    const QCommandLineOption formatOption({QStringLiteral("f"), QStringLiteral("format")},
                                          QStringLiteral("Output format: text, html, json, latex or markdown."),
                                          QStringLiteral("format"), QStringLiteral("text"));
    parser.addOption(conditionOption);
    parser.addOption(notAppliedOption);
    parser.addOption(formatOption);
    const QCommandLineOption batchOption(QStringLiteral("batch"),
                                         QStringLiteral("Read problems as JSON Lines."));
    parser.addOption(batchOption);
    const QCommandLineOption jobsOption({QStringLiteral("j"), QStringLiteral("jobs")},
                                        QStringLiteral("Lines solved at once."),
                                        QStringLiteral("N"));
    parser.addOption(jobsOption);
    addGeneratorOptions(&parser);

    // parse() returns false where process() would print the error and end the program, so the
    // message can go back to main() with a hint added. An unknown option beside --help is
    // therefore an error, not a request for help.
    if (!parser.parse(arguments)) {
        *text = parser.errorText() + sideAsOptionHint(arguments, parser.unknownOptionNames());
        return OptionsResult::Error;
    }
    // Help and version come before the checks on combinations, so --help works beside options that
    // do not go together.
    if (parser.isSet(helpOption)) {
        *text = helpText();
        return OptionsResult::Help;
    }
    if (parser.isSet(versionOption)) {
        *text = versionText(QCoreApplication::applicationVersion());
        return OptionsResult::Version;
    }

    // Tested before the generator branch, so --generate=5 -j 2 is refused here and
    // readGeneratorOptions() need not look at --jobs.
    if (parser.isSet(jobsOption) && !parser.isSet(batchOption)) {
        *text = QStringLiteral("--jobs goes with --batch");
        return OptionsResult::Error;
    }
    // Comes before the batch branch so that --generate with --batch reaches
    // readGeneratorOptions(), which refuses the pair; the other way round, the batch would run and
    // --generate would be dropped.
    if (asksToGenerate(parser))
        return readGeneratorOptions(parser, &options->generator, text) ? OptionsResult::Generate
                                                                       : OptionsResult::Error;

    if (parser.isSet(batchOption)) {
        // One JSON answer per problem line, or one document of every problem: text and html
        // would run the reports together with nothing to tell where one ends.
        options->format = OutputFormat::Json;
        // The order of the tests matters: readFormat() stores the format that the two comparisons
        // then look at. Without -f the Json set above stands, since the parser's default of text
        // would be refused here.
        if (parser.isSet(formatOption)
            && (!readFormat(parser.value(formatOption), &options->format)
                || options->format == OutputFormat::Text
                || options->format == OutputFormat::Html)) {
            *text = QStringLiteral("--batch writes JSON Lines or one LaTeX or Markdown "
                                   "document: leave out -f or give -f json, latex or markdown");
            return OptionsResult::Error;
        }
        if (!parser.positionalArguments().isEmpty() || parser.isSet(conditionOption)) {
            *text = QStringLiteral("--batch reads its problems from standard input: give no "
                                   "LEFT, RIGHT or -c");
            return OptionsResult::Error;
        }
        // Stands as the default; readJobs() overwrites it when -j gives a valid number.
        options->jobs = QThread::idealThreadCount();
        if (parser.isSet(jobsOption)
            && !readJobs(parser.value(jobsOption), &options->jobs, text))
            return OptionsResult::Error;
        return OptionsResult::Batch;
    }

    const QStringList sides = parser.positionalArguments();
    if (sides.isEmpty() || sides.size() > 2) {
        *text = sides.isEmpty() ? QStringLiteral("the left side is missing")
                                : QStringLiteral("too many arguments: give LEFT and at most RIGHT");
        return OptionsResult::Error;
    }
    options->left = sides.at(0);
    // value(1) gives an empty text when RIGHT is missing, where at(1) would be out of range.
    options->right = sides.value(1);
    if (!sideFits(QStringLiteral("left"), options->left, text)
        || !sideFits(QStringLiteral("right"), options->right, text))
        return OptionsResult::Error;

    if (!readFormat(parser.value(formatOption), &options->format)) {
        *text = QStringLiteral("unknown format \"%1\": use text, html, json, latex or markdown")
                    .arg(parser.value(formatOption));
        return OptionsResult::Error;
    }
    options->notApplied = parser.isSet(notAppliedOption);
    options->conditions.clear();
    // values() keeps the order of the command line, which has to survive into the list: the first
    // condition is for the function itself, the next for its first derivative.
    const QStringList conditionTexts = parser.values(conditionOption);
    for (const QString &conditionText : conditionTexts) {
        InitialCondition condition;
        if (!parseCondition(conditionText, &condition, text)) {
            // -cos(x) typed as a side is -c with the condition os(x).
            const QString glued = QStringLiteral("-c") + conditionText;
            // For -cos(x), "os(x)" has no colon and fails, and "-cos(x)" is found whole among the
            // arguments, so the hint is added. With -c 0:x typed as two arguments, none equals
            // -c0:x and the plain error stands.
            if (arguments.mid(1).contains(glued))
                *text += sideAsOptionHint(glued);
            return OptionsResult::Error;
        }
        options->conditions.append(condition);
    }
    return OptionsResult::Run;
}
