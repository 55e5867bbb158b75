#include "app/bigbutton.h"

#include <QFont>
#include <QSize>

BigButton::BigButton(QWidget *parent) : QPushButton(parent)
{
    setIconSize(QSize(32, 32));
    setFont(QFont(QStringLiteral("Times"), 16));
    // The larger font alone crowds the icon against the frame.
    setStyleSheet(QStringLiteral("padding: 3px 10px;"));
}
