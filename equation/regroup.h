#pragma once

#include <QString>

// The side with every derivative mark written as the report shows it: y{2} becomes y''.
QString symbolicForm(const QString &side);
