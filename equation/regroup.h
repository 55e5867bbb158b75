#pragma once

#include <QString>

// The side with every derivative mark written as the report shows it, y{2} becoming y'', and
// without the coefficients of exactly 1: 1y becomes y.
QString symbolicForm(const QString &typed);
