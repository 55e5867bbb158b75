#include "cli/options.h"

#include "equation/inputcheck.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cmath>

namespace {

bool toFiniteNumber(const QString &text, long double *number)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    // toDouble accepts "inf" and "nan"; neither is a point or a value a report can print.
    if (!ok || !std::isfinite(value))
        return false;
    *number = static_cast<long double>(value);
    return true;
}

// The checks refuse a longer side, and the window's left field takes no more. Refused here, with
// the other mistakes of the command line, the message can name the side and its length.
bool sideFits(const QString &name, const QString &side, QString *error)
{
    if (side.size() <= maximumSideLength)
        return true;
    *error = QStringLiteral("the %1 side has %2 characters: give at most %3")
                 .arg(name)
                 .arg(side.size())
                 .arg(maximumSideLength);
    return false;
}

bool readFormat(const QString &name, OutputFormat *format)
{
    if (name == QLatin1String("text"))
        *format = OutputFormat::Text;
    else if (name == QLatin1String("html"))
        *format = OutputFormat::Html;
    else if (name == QLatin1String("json"))
        *format = OutputFormat::Json;
    else
        return false;
    return true;
}

} // namespace

bool parseCondition(const QString &text, InitialCondition *condition, QString *error)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2) {
        *error = QStringLiteral("condition \"%1\" is not of the form POINT:VALUE").arg(text);
        return false;
    }
    InitialCondition read;
    if (!toFiniteNumber(parts.at(0), &read.point)) {
        *error = QStringLiteral("condition \"%1\": the point \"%2\" is not a number")
                     .arg(text, parts.at(0));
        return false;
    }
    if (!toFiniteNumber(parts.at(1), &read.value)) {
        *error = QStringLiteral("condition \"%1\": the value \"%2\" is not a number")
                     .arg(text, parts.at(1));
        return false;
    }
    *condition = read;
    return true;
}

OptionsResult parseOptions(const QStringList &arguments, CliOptions *options, QString *text)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Solves a linear ordinary differential equation with constant coefficients and prints "
        "the report of every step."));
    // Not addHelpOption(): its --help-all would list Qt's GUI options, which a QtCore program
    // does not read.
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
    const QCommandLineOption formatOption({QStringLiteral("f"), QStringLiteral("format")},
                                          QStringLiteral("Output format: text, html or json."),
                                          QStringLiteral("format"), QStringLiteral("text"));
    parser.addOption(conditionOption);
    parser.addOption(notAppliedOption);
    parser.addOption(formatOption);
    parser.addPositionalArgument(QStringLiteral("LEFT"),
                                 QStringLiteral("Left side, e.g. y{2}+3y{1}+2y. A left side "
                                                "that begins with - follows --."));
    parser.addPositionalArgument(QStringLiteral("RIGHT"),
                                 QStringLiteral("Right side; blank or missing means 0."),
                                 QStringLiteral("[RIGHT]"));

    if (!parser.parse(arguments)) {
        *text = parser.errorText();
        return OptionsResult::Error;
    }
    if (parser.isSet(helpOption)) {
        *text = parser.helpText();
        return OptionsResult::Help;
    }
    if (parser.isSet(versionOption)) {
        *text = QCoreApplication::applicationName() + QLatin1Char(' ')
                + QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return OptionsResult::Version;
    }

    const QStringList sides = parser.positionalArguments();
    if (sides.isEmpty() || sides.size() > 2) {
        *text = sides.isEmpty() ? QStringLiteral("the left side is missing")
                                : QStringLiteral("too many arguments: give LEFT and at most RIGHT");
        return OptionsResult::Error;
    }
    options->left = sides.at(0);
    options->right = sides.value(1);
    if (!sideFits(QStringLiteral("left"), options->left, text)
        || !sideFits(QStringLiteral("right"), options->right, text))
        return OptionsResult::Error;

    if (!readFormat(parser.value(formatOption), &options->format)) {
        *text = QStringLiteral("unknown format \"%1\": use text, html or json")
                    .arg(parser.value(formatOption));
        return OptionsResult::Error;
    }
    options->notApplied = parser.isSet(notAppliedOption);
    options->conditions.clear();
    const QStringList conditionTexts = parser.values(conditionOption);
    for (const QString &conditionText : conditionTexts) {
        InitialCondition condition;
        if (!parseCondition(conditionText, &condition, text))
            return OptionsResult::Error;
        options->conditions.append(condition);
    }
    return OptionsResult::Run;
}
