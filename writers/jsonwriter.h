#pragma once

#include <QString>

struct Report;

// The text as a JSON string literal, quotes included.
QString jsonString(const QString &text);
// The number as a JSON string that strtold reads back to the same 80-bit value.
QString jsonNumber(long double value);
// Indented for people (a member or a step per line), or all on one line for JSON Lines.
enum class JsonLayout
{
    Indented,
    OneLine
};

// The whole report as one JSON object; members appear only once the stage that makes them ran.
QString jsonReport(const Report &report, JsonLayout layout = JsonLayout::Indented);
