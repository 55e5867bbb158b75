#include "equation/decimaltext.h"

#include "equation/notation.h"

#include <cfloat>
#include <cmath>
#include <locale>
#include <sstream>

bool readDecimalText(const QString &text, long double *value)
{
    const QString trimmed = text.trimmed();
    int start = 0;
    if (trimmed.startsWith(QLatin1Char('+')) || trimmed.startsWith(QLatin1Char('-')))
        start = 1;
    // The notation's own reading of a number decides what is one, so that "inf", "nan", hex
    // floats and a decimal comma, all of which the library would take or half take, are refused.
    if (start >= trimmed.size() || numberLength(trimmed, start) != trimmed.size() - start)
        return false;
    // The classic locale reads a point whatever LC_NUMERIC the program runs under, and it
    // rounds the decimal once, to the nearest 80-bit value.
    std::istringstream stream(trimmed.toStdString());
    stream.imbue(std::locale::classic());
    long double number = 0.0L;
    stream >> number;
    if (stream.fail() || !std::isfinite(number)
        || fabsl(number) > static_cast<long double>(DBL_MAX))
        return false;
    *value = number;
    return true;
}

bool readConditionTexts(const QString &pointText, const QString &valueText,
                        InitialCondition *condition, bool *pointRead)
{
    InitialCondition read;
    *pointRead = readDecimalText(pointText, &read.point);
    if (!*pointRead || !readDecimalText(valueText, &read.value))
        return false;
    read.pointText = pointText.trimmed();
    read.valueText = valueText.trimmed();
    *condition = read;
    return true;
}
