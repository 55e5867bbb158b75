#include "bench/benchmarks.h"

#include "app/mainwindow.h"
#include "bench/barewindow.h"
#include "bench/firstpaint.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <memory>

const char *const bareWindowShown = "gui/bare window shown";
const char *const mainWindowShown = "gui/main window shown";
const char *const submitThroughWidgets = "gui/submit through widgets";

namespace {

// Construction, show and first paint are timed; the destruction is not, because a user
// never waits for it.
template<typename Window>
void benchmarkShownWindow(benchmark::State &state)
{
    for (auto _ : state) {
        auto window = std::make_unique<Window>();
        if (!showUntilFirstPaint(window.get())) {
            state.SkipWithError("the window was never painted");
            break;
        }
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// Answers the conditions dialog that is open at the time of the call: the function itself
// is 1 at 0, every derivative 0 at 0, confirmed with the default button (OK), which saves.
void answerConditionsDialog()
{
    QWidget *dialog = QApplication::activeModalWidget();
    if (!dialog)
        return;
    // OK stays disabled while any field is empty, so every value is filled.
    bool first = true;
    for (QLineEdit *edit : dialog->findChildren<QLineEdit *>()) {
        if (edit->text().isEmpty()) {
            edit->setText(first ? QStringLiteral("1") : QStringLiteral("0"));
            first = false;
        }
    }
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->isDefault()) {
            button->click();
            return;
        }
    }
}

template<typename T>
T *widget(QWidget *window, const char *name)
{
    return window->findChild<T *>(QString::fromLatin1(name));
}

// An order-4 equation with applied conditions, typed and confirmed through the real widgets
// once; then every iteration is one click of Submit with the repaint it causes.
void benchmarkSubmit(benchmark::State &state)
{
    MainWindow window;
    auto *leftSide = widget<QLineEdit>(&window, "leftSide");
    auto *addConditions = widget<QPushButton>(&window, "addConditions");
    auto *applyConditions = widget<QCheckBox>(&window, "applyConditions");
    auto *submit = widget<QPushButton>(&window, "submitEquation");
    auto *result = widget<QTextEdit>(&window, "result");
    if (!leftSide || !addConditions || !applyConditions || !submit || !result) {
        state.SkipWithError("the main window lacks its named widgets");
        return;
    }
    showUntilFirstPaint(&window);
    leftSide->setText(QStringLiteral("y{4}-5y{2}+4y"));
    QTimer::singleShot(0, &answerConditionsDialog);
    addConditions->click();
    submit->click();
    if (!applyConditions->isChecked() || !submit->isEnabled()
        || !result->toPlainText().startsWith(QLatin1String("y = "))) {
        state.SkipWithError("the submission did not reach a solution with conditions");
        return;
    }
    for (auto _ : state) {
        submit->click();
        QCoreApplication::processEvents();
    }
}

} // namespace

void registerGuiBenchmarks()
{
    asTableRow(benchmark::RegisterBenchmark(bareWindowShown, benchmarkShownWindow<BareWindow>))
        ->Unit(benchmark::kMillisecond);
    asTableRow(benchmark::RegisterBenchmark(mainWindowShown, benchmarkShownWindow<MainWindow>))
        ->Unit(benchmark::kMillisecond);
    asTableRow(benchmark::RegisterBenchmark(submitThroughWidgets, benchmarkSubmit))
        ->Unit(benchmark::kMicrosecond);
}
