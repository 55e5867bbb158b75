#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// One member of a JSON object as it stands in the text: its name decoded, its value as written.
struct RawMember
{
    QString name;
    QByteArray value;   // the value's bytes, without the blanks around it
};

// The members of the object that json holds, in the order written, duplicates included (a
// QJsonObject keeps only the last of two equal names). json must already have parsed as one
// JSON object; for any other text the list is unspecified but the call stays within json.
QVector<RawMember> rawMembers(const QByteArray &json);

// The elements of the JSON array that json holds, each as written and without the blanks around
// it. json must already have parsed as (part of) a JSON document and be an array.
QVector<QByteArray> rawElements(const QByteArray &json);

// The text of a JSON string as written ("..." with its escapes), decoded; false for anything that
// is not one string.
bool decodedString(const QByteArray &json, QString *text);
