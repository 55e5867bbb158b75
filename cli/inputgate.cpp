#include "cli/inputgate.h"

#include "equation/inputcheck.h"
#include "solution/submission.h"

QString inputMessageLine(const QString &leftField, const QString &rightField, QString *tag)
{
    *tag = diffVariableTag(leftField, nullptr);
    // The window re-checks the right side only once the left one passes, so a failing left
    // side is what its message line shows.
    const int leftCode = checkLeftSide(leftField);
    if (leftCode != Valid)
        return parseErrorText(leftCode, QChar(0));
    const int rightCode = checkRightSide(rightField, *tag);
    if (rightCode != Valid)
        return parseErrorText(rightCode, tagLetter(*tag));
    return QString();
}

RegroupWatch::RegroupWatch(const QString &rightField)
    : rightField(rightField)
{
}

bool RegroupWatch::goOn(const QString &left, const QString &right)
{
    const QString previousRight = rightField;
    rightField = right;
    if (regroupingKeepsInputValid(left, previousRight))
        return true;
    QString tag;
    message = inputMessageLine(left, previousRight, &tag);
    // Both checks can pass when the stop came from an emptied left side; the window then shows
    // an empty message line, which would leave a script with nothing to report.
    if (message.isEmpty() && left.isEmpty())
        message = QStringLiteral("regrouping left the left side empty");
    else if (message.isEmpty())
        message = QStringLiteral("regrouping made the input invalid");
    return false;
}

QString RegroupWatch::stopMessage() const
{
    return message;
}
