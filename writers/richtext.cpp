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

// The tag's name, without attributes, as a view: "sup", "/sup", "span".
TextView tagName(const QString &line, int open, int close)
{
    int end = open + 1;
    while (end < close && line.at(end) != QLatin1Char(' '))
        ++end;
    return midView(line, open + 1, end - open - 1);
}

bool named(const TextView &name, const char *expected)
{
    return name.compare(QLatin1String(expected), Qt::CaseInsensitive) == 0;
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

void visitRuns(const QString &line, const RunVisitor &visit)
{
    Script script = Script::Base;       // of the characters being read
    Script runScript = Script::Base;    // of the characters gathered in run
    QString run;
    run.reserve(line.size());
    // A character goes into the run of its script; the run before it is handed on when the
    // script changed, so that runs of one script never follow each other and none is empty.
    const auto enter = [&script, &runScript, &run, &visit] {
        if (script == runScript)
            return;
        if (!run.isEmpty())
            visit(runScript, run);
        run.resize(0);
        runScript = script;
    };
    int i = 0;
    while (i < line.size()) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('&')) {
            enter();
            if (decodeEntity(line, &i, &run))
                continue;
        }
        if (c != QLatin1Char('<') || !opensTag(line, i)) {
            enter();
            // The letter of a token no term filled is NUL: invisible in the window, but it
            // would make a text file look binary to grep and its friends.
            if (c != QChar(0))
                run += c;
            // The plain stretch up to the next character that may mean more goes in one piece.
            int end = ++i;
            while (end < line.size() && line.at(end) != QLatin1Char('<')
                   && line.at(end) != QLatin1Char('&') && line.at(end) != QChar(0))
                ++end;
            run += midView(line, i, end - i);
            i = end;
            continue;
        }
        const int tagEnd = line.indexOf(QLatin1Char('>'), i);
        const TextView name = tagName(line, i, tagEnd);
        i = tagEnd + 1;
        // Scripts do not nest in the report: a tag inside one goes, as every other tag does.
        if (script == Script::Base && named(name, "sup"))
            script = Script::Super;
        else if (script == Script::Base && named(name, "sub"))
            script = Script::Sub;
        else if ((script == Script::Super && named(name, "/sup"))
                 || (script == Script::Sub && named(name, "/sub")))
            script = Script::Base;
    }
    if (!run.isEmpty())
        visit(runScript, run);
}
