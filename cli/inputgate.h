#pragma once

#include <QString>

// The message line the main window would show after checking both fields: empty when both
// pass. *tag receives the diff-variable tag of the left field (empty when it has no usable mark).
QString inputMessageLine(const QString &leftField, const QString &rightField, QString *tag);

// Follows the input fields through the regrouping loop as the main window writes them, so that
// the engine's stop rule sees the right field of before each regrouping.
class RegroupWatch
{
public:
    // rightField: what the right field holds when Submit starts, "0" for a blank one.
    explicit RegroupWatch(const QString &rightField);

    // Asked after each regrouping with the new sides; false stops the submission and leaves
    // the reason in stopMessage().
    bool goOn(const QString &left, const QString &right);
    // The message line at the stop: never empty once goOn has returned false.
    QString stopMessage() const;

private:
    QString rightField;
    QString message;
};
