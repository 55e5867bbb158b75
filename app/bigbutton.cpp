#include "app/bigbutton.h"

#include <QFont>
#include <QSize>

namespace {

// The larger font alone crowds the icon against the frame: the button is given 7 pixels more
// on each side and 1 above and below than the style asks for. A size hint and not a style
// sheet's padding, which would hand the button to the style sheet style and cost the window's
// start more than the room is worth.
const QSize extraRoom(14, 2);

} // namespace

BigButton::BigButton(QWidget *parent) : QPushButton(parent)
{
    setIconSize(QSize(32, 32));
    setFont(QFont(QStringLiteral("Times"), 16));
}

QSize BigButton::sizeHint() const
{
    return QPushButton::sizeHint() + extraRoom;
}
