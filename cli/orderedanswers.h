#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class LineReader;

// What one line of a batch came to: its text (a line of JSON, or a document's section) and the
// exit status that line alone would have had.
struct LineAnswer
{
    QByteArray json;
    QString section;
    int exitCode = 0;
};

using LineAnswering = std::function<LineAnswer(const QByteArray &line, int lineNumber)>;
using AnswerDelivery = std::function<void(const LineAnswer &answer)>;

// Reads every line of *reader, answers each one that is not blank with answer() (lines counted
// from 1, blank ones included) on up to jobs threads at once, and passes the answers to
// deliver() on the calling thread in the order of the lines. idle() runs on the calling thread
// when the input or the next answer keeps it waiting, so that what was delivered can be
// flushed for whoever waits for it. At most a bounded number of lines are read ahead of the
// last one delivered, whatever the input's size.
void answerInOrder(LineReader *reader, int jobs, const LineAnswering &answer,
                   const AnswerDelivery &deliver, const std::function<void()> &idle);
