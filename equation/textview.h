#pragma once

#include <QString>
#include <QVector>
#include <QtGlobal>

// A read-only piece of a QString that the scanners pass around without copying. Qt 6 dropped
// QStringRef, and Qt 5's QStringView cannot convert itself to a number, so each version gets
// the type that has everything the tokenizer calls. Both clamp a range that runs past the end.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QStringView>
using TextView = QStringView;
#else
#include <QStringRef>
using TextView = QStringRef;
#endif

// The whole of text; text must outlive the view.
inline TextView wholeView(const QString &text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QStringView(text);
#else
    return QStringRef(&text);
#endif
}

// length characters of text from position (all that remain when length is -1 or too long).
inline TextView midView(const QString &text, int position, int length = -1)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QStringView(text).mid(position, length);
#else
    return text.midRef(position, length);
#endif
}

// The pieces of text between the separators.
inline QVector<TextView> splitView(const QString &text, QChar separator,
                                   Qt::SplitBehavior behavior)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QStringView(text).split(separator, behavior);
#else
    return text.splitRef(separator, behavior);
#endif
}
