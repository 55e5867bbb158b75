#include "cli/batch.h"
#include "writers/documentwriter.h"
#include "writers/htmlwriter.h"
#include "writers/jsonwriter.h"
#include "cli/options.h"
#include "cli/pipeline.h"
#include "cli/exitcode.h"
#include "report/report.h"
#include "writers/textwriter.h"
#include "cli/worksheet.h"

#include <QCoreApplication>
#include <QStringList>

#include <clocale>
#include <cstdio>

namespace {

// Written as UTF-8 whatever the locale says: superscripts and JSON must reach a pipe intact.
void writeLines(std::FILE *stream, const QStringList &lines)
{
    for (const QString &line : lines) {
        const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
        std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    }
    std::fflush(stream);
}

int usageError(const QString &message)
{
    writeLines(stderr, {QCoreApplication::applicationName() + QStringLiteral(": ") + message,
                        QStringLiteral("Try '%1 --help' for more information.")
                            .arg(QCoreApplication::applicationName())});
    return ExitRefused;
}

int writeReport(const Report &report, OutputFormat format)
{
    const int exitCode = exitCodeOf(report);
    if (format == OutputFormat::Json) {
        writeLines(stdout, {jsonReport(report)});
        return exitCode;
    }
    switch (format) {
    case OutputFormat::Latex:
        writeLines(stdout, {latexDocument({latexSection(report)}).trimmed()});
        break;
    case OutputFormat::Markdown:
        writeLines(stdout, {markdownDocument({markdownSection(report)}).trimmed()});
        break;
    case OutputFormat::Html:
        writeLines(stdout, htmlLines(report));
        break;
    case OutputFormat::Text:
    case OutputFormat::Json:
        writeLines(stdout, textLines(report));
        break;
    }
    // Whoever runs a batch sees in the terminal why an equation produced no solution.
    if (exitCode != ExitSolution && !report.resultText.isEmpty())
        writeLines(stderr, {report.kind == ResultKind::Solution ? plainText(report.resultText)
                                                                : report.resultText});
    return exitCode;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarnwick-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARNWICK_VERSION));
    // QCoreApplication adopts the user's locale, under which printf would write a decimal
    // comma into the full-precision numbers.
    std::setlocale(LC_NUMERIC, "C");

    CliOptions options;
    QString text;
    switch (parseOptions(QCoreApplication::arguments(), &options, &text)) {
    case OptionsResult::Help:
    case OptionsResult::Version:
        writeLines(stdout, {text.trimmed()});
        return ExitSolution;
    case OptionsResult::Error:
        return usageError(text);
    case OptionsResult::Batch:
    {
        // A batch writes a few kilobytes per line: stdio's default buffer would make that a
        // system call for every line or two. The batch flushes whenever its reader waits.
        // glibc ignores the size unless it is given the buffer too.
        static char outputBuffer[1 << 18];
        std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
        return runBatch(options.format, options.jobs);
    }
    case OptionsResult::Generate:
        return runGenerator(options.generator);
    case OptionsResult::Run:
        break;
    }

    Report report;
    QString error;
    if (!runPipeline(options, &report, &error)) {
        writeLines(stderr, {error});
        return ExitRefused;
    }
    return writeReport(report, options.format);
}
