#pragma once

#include <QString>

// n in decimal followed by its English ordinal suffix (1st, 2nd, 3rd, 4th, ...).
QString ordinal(quint8 n);
