#pragma once

#include <QString>
#include <QStringList>

struct Report;

// A report text made readable as plain text: tags removed, <sup>/<sub> contents as Unicode
// superscript/subscript characters when every character has one, else as ^(...) / _(...),
// the entities &lt; &gt; &amp; decoded and NUL characters dropped. A "<" that starts no tag
// (" < 0") stays.
QString plainText(const QString &richText);

// The lines of htmlLines made plain; a message is plain text already and stays as it is.
QStringList textLines(const Report &report);
