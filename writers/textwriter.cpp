#include "writers/textwriter.h"

#include "report/report.h"
#include "equation/textview.h"

namespace {

// Parallel tables: the character at index i of a "from" text has the script form at index i
// of its "to" text. Only characters Unicode gives a true script form appear.
const char16_t superscriptFrom[] = u"0123456789+-=()abcdefghijklmnoprstuvwxyz";
const char16_t superscriptTo[] = u"\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079"
                                 u"\u207a\u207b\u207c\u207d\u207e"
                                 u"\u1d43\u1d47\u1d9c\u1d48\u1d49\u1da0\u1d4d\u02b0\u2071\u02b2"
                                 u"\u1d4f\u02e1\u1d50\u207f\u1d52\u1d56\u02b3\u02e2\u1d57\u1d58"
                                 u"\u1d5b\u02b7\u02e3\u02b8\u1dbb";
const char16_t subscriptFrom[] = u"0123456789+-=()aehijklmnoprstuvx";
const char16_t subscriptTo[] = u"\u2080\u2081\u2082\u2083\u2084\u2085\u2086\u2087\u2088\u2089"
                               u"\u208a\u208b\u208c\u208d\u208e"
                               u"\u2090\u2091\u2095\u1d62\u2c7c\u2096\u2097\u2098\u2099\u2092"
                               u"\u209a\u1d63\u209b\u209c\u1d64\u1d65\u2093";

static_assert(sizeof superscriptFrom == sizeof superscriptTo, "superscript tables differ");
static_assert(sizeof subscriptFrom == sizeof subscriptTo, "subscript tables differ");

struct Entity
{
    const char *name;
    char character;
};
const Entity entities[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}};

// The script form of the whole text, or the ^(...) / _(...) form when one character has none:
// a mixed form such as e²^(.)⁵ˣ would read as something else.
QString scripted(const QString &text, bool superscript)
{
    if (text.isEmpty())
        return text;
    const QString from = QString::fromUtf16(superscript ? superscriptFrom : subscriptFrom);
    const QString to = QString::fromUtf16(superscript ? superscriptTo : subscriptTo);
    QString result;
    for (const QChar c : text) {
        const int index = from.indexOf(c);
        if (index < 0)
            return (superscript ? QStringLiteral("^(") : QStringLiteral("_(")) + text
                   + QLatin1Char(')');
        result += to.at(index);
    }
    return result;
}

// HTML opens a tag only with a letter or "/" right after "<"; the report's comparison signs
// stand between blanks.
bool opensTag(const QString &text, int position)
{
    if (position + 1 >= text.size())
        return false;
    const QChar next = text.at(position + 1);
    const bool asciiLetter = next.unicode() < 128 && next.isLetter();
    return (asciiLetter || next == QLatin1Char('/'))
           && text.indexOf(QLatin1Char('>'), position) > position;
}

// The tag's name in lower case, without attributes: "sup", "/sup", "span".
QString tagName(const QString &tag)
{
    const int end = tag.indexOf(QLatin1Char(' '));
    return (end < 0 ? tag : tag.left(end)).toLower();
}

bool decodeEntity(const QString &text, int *position, QString *out)
{
    for (const Entity &entity : entities) {
        const QLatin1String name(entity.name);
        if (midView(text, *position, name.size()) == name) {
            *out += QLatin1Char(entity.character);
            *position += name.size();
            return true;
        }
    }
    return false;
}

} // namespace

QString plainText(const QString &richText)
{
    QString out;
    int i = 0;
    while (i < richText.size()) {
        const QChar c = richText.at(i);
        if (c == QLatin1Char('&') && decodeEntity(richText, &i, &out))
            continue;
        if (c != QLatin1Char('<') || !opensTag(richText, i)) {
            // The letter of a token no term filled is NUL: invisible in the window, but it
            // would make a text file look binary to grep and its friends.
            if (c != QChar(0))
                out += c;
            ++i;
            continue;
        }
        const int tagEnd = richText.indexOf(QLatin1Char('>'), i);
        const QString name = tagName(richText.mid(i + 1, tagEnd - i - 1));
        i = tagEnd + 1;
        if (name != QLatin1String("sup") && name != QLatin1String("sub"))
            continue;
        // An unclosed script runs to the end of the text.
        const int close =
            richText.indexOf(QStringLiteral("</") + name, i, Qt::CaseInsensitive);
        const int contentEnd = close < 0 ? richText.size() : close;
        out += scripted(plainText(richText.mid(i, contentEnd - i)), name == QLatin1String("sup"));
        const int closeEnd = close < 0 ? -1 : richText.indexOf(QLatin1Char('>'), close);
        i = closeEnd < 0 ? richText.size() : closeEnd + 1;
    }
    return out;
}

QStringList textLines(const Report &report)
{
    QStringList lines;
    for (const QString &step : report.steps)
        lines.append(plainText(step));
    if (report.kind == ResultKind::Solution)
        lines.append(plainText(report.resultText));
    else if (report.kind == ResultKind::Message)
        lines.append(report.resultText);
    return lines;
}
