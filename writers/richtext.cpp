#include "writers/richtext.h"

#include "equation/textview.h"

namespace {

struct Entity
{
    const char *name;
    char character;
};
const Entity entities[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}};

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

void append(QVector<Run> *runs, Script script, const QString &text)
{
    if (text.isEmpty())
        return;
    if (!runs->isEmpty() && runs->last().script == script)
        runs->last().text += text;
    else
        runs->append({script, text});
}

// The characters of the line from *position on, entities decoded and tags dropped, up to the
// closing tag of the script it stands in (or the end).
QString textUntil(const QString &line, int *position, const QString &closing)
{
    QString out;
    int &i = *position;
    while (i < line.size()) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('&') && decodeEntity(line, &i, &out))
            continue;
        if (c != QLatin1Char('<') || !opensTag(line, i)) {
            // The letter of a token no term filled is NUL: invisible in the window, but it
            // would make a text file look binary to grep and its friends.
            if (c != QChar(0))
                out += c;
            ++i;
            continue;
        }
        const int tagEnd = line.indexOf(QLatin1Char('>'), i);
        const QString name = tagName(line.mid(i + 1, tagEnd - i - 1));
        i = tagEnd + 1;
        if (!closing.isEmpty() && name == closing)
            return out;
    }
    return out;
}

} // namespace

QVector<Run> readRuns(const QString &line)
{
    QVector<Run> runs;
    QString base;
    int i = 0;
    while (i < line.size()) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('&') && decodeEntity(line, &i, &base))
            continue;
        if (c != QLatin1Char('<') || !opensTag(line, i)) {
            if (c != QChar(0))
                base += c;
            ++i;
            continue;
        }
        const int tagEnd = line.indexOf(QLatin1Char('>'), i);
        const QString name = tagName(line.mid(i + 1, tagEnd - i - 1));
        i = tagEnd + 1;
        if (name != QLatin1String("sup") && name != QLatin1String("sub"))
            continue;
        append(&runs, Script::Base, base);
        base.clear();
        const QString script = textUntil(line, &i, QLatin1Char('/') + name);
        append(&runs, name == QLatin1String("sup") ? Script::Super : Script::Sub, script);
    }
    append(&runs, Script::Base, base);
    return runs;
}
