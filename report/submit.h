#pragma once

#include "report/report.h"
#include "solution/submission.h"

// The one call a front end makes per submission: checks the input as the window's fields do,
// refuses what the window would never submit (ResultKind::Refused, with the message in
// resultText), regroups under the rule that keeps both sides valid after every move, checks the
// number of conditions against the order, and solves. input.tag is not read: the tag comes
// from the left side.
Report submit(const SubmitInput &input);

// The message line the window shows after checking both fields: empty when both pass. *tag
// receives the diff-variable tag of the left field (empty when it has no usable mark).
QString inputMessageLine(const QString &leftField, const QString &rightField, QString *tag);
