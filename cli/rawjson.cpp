#include "cli/rawjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

int skipBlanks(const QByteArray &json, int p)
{
    while (p < json.size() && isBlank(json.at(p)))
        ++p;
    return p;
}

// The position behind the string that opens at p, escapes stepped over.
int stringEnd(const QByteArray &json, int p)
{
    for (++p; p < json.size(); ++p) {
        if (json.at(p) == '\\')
            ++p;
        else if (json.at(p) == '"')
            return p + 1;
    }
    return json.size();
}

// The position behind the value that starts at p: a string, a nested object or array with
// everything in it, or a bare number or word up to the next comma or closing bracket.
int valueEnd(const QByteArray &json, int p)
{
    int depth = 0;
    while (p < json.size()) {
        const char c = json.at(p);
        if (c == '"') {
            p = stringEnd(json, p);
            if (depth == 0)
                return p;
            continue;
        }
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (depth == 0)
                return p;
            if (--depth == 0)
                return p + 1;
        } else if (depth == 0 && (c == ',' || isBlank(c))) {
            return p;
        }
        ++p;
    }
    return p;
}

} // namespace

bool decodedString(const QByteArray &json, QString *text)
{
    if (!json.startsWith('"'))
        return false;
    // The JSON reader decodes the escapes; wrapped in an array, a lone string is a document.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson('[' + json + ']', &error);
    if (error.error != QJsonParseError::NoError || document.array().size() != 1
        || !document.array().at(0).isString())
        return false;
    *text = document.array().at(0).toString();
    return true;
}

QVector<RawMember> rawMembers(const QByteArray &json)
{
    QVector<RawMember> members;
    int p = skipBlanks(json, 0);
    if (p >= json.size() || json.at(p) != '{')
        return members;
    p = skipBlanks(json, p + 1);
    while (p < json.size() && json.at(p) == '"') {
        const int nameEnd = stringEnd(json, p);
        RawMember member;
        decodedString(json.mid(p, nameEnd - p), &member.name);
        p = skipBlanks(json, nameEnd);
        if (p >= json.size() || json.at(p) != ':')
            break;
        p = skipBlanks(json, p + 1);
        const int end = valueEnd(json, p);
        member.value = json.mid(p, end - p);
        members.append(member);
        p = skipBlanks(json, end);
        if (p >= json.size() || json.at(p) != ',')
            break;
        p = skipBlanks(json, p + 1);
    }
    return members;
}

QVector<QByteArray> rawElements(const QByteArray &json)
{
    QVector<QByteArray> elements;
    int p = skipBlanks(json, 0);
    if (p >= json.size() || json.at(p) != '[')
        return elements;
    p = skipBlanks(json, p + 1);
    while (p < json.size() && json.at(p) != ']') {
        const int end = valueEnd(json, p);
        if (end == p)
            break;
        elements.append(json.mid(p, end - p));
        p = skipBlanks(json, end);
        if (p >= json.size() || json.at(p) != ',')
            break;
        p = skipBlanks(json, p + 1);
    }
    return elements;
}
