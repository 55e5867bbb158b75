#include "windows/dialogbuttons.h"

#include "windows/iconfile.h"

#include <QIcon>
#include <QPushButton>
#include <QString>

QIcon programIcon(const QString &name)
{
    // Each .ico holds nine sizes; QIcon would decode them all when the icon is made, IconFile
    // only the one a widget paints, which keeps a window's start close to that of its widgets.
    return IconFile::icon(QStringLiteral(":/icons/icons/") + name + QStringLiteral(".ico"));
}

QPushButton *dressButton(QDialogButtonBox *box, QDialogButtonBox::StandardButton which,
                         const QString &text, const QString &iconName)
{
    QPushButton *button = box->button(which);
    if (!button)
        return nullptr;
    button->setText(text);
    button->setIcon(programIcon(iconName));
    return button;
}
