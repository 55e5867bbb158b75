#include "solution/exactanswer.h"

#include "solution/exactsolution.h"

QString shownExactAnswer(const ExactSolution &solution, ExactForm form)
{
    if (!solution.available || writtenExactlyInDecimals(solution))
        return QString();
    // Judged by the report's form, as its step of the exact solution judges it, so that the
    // result and the steps agree on whether the exact form is shown.
    const QString shown = exactSolutionForm(solution, ExactForm::Report);
    if (shown.size() > maximumExactFormLength)
        return QString();
    return form == ExactForm::Report ? shown : exactSolutionForm(solution, form);
}
