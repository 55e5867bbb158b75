#pragma once

#include <QDialogButtonBox>

class QIcon;
class QPushButton;
class QString;

// The program's icon ":/icons/icons/" + name + ".ico"; a null icon when it cannot be read.
QIcon programIcon(const QString &name);

// Gives the box's standard button the program's own text and icon and returns it; null when
// the box lacks that button. The platform's texts ("OK") lack the mnemonics the program shows.
QPushButton *dressButton(QDialogButtonBox *box, QDialogButtonBox::StandardButton which,
                         const QString &text, const QString &iconName);
