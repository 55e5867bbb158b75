#pragma once

#include <QPushButton>

// The large push button of the window's two main actions, Submit and Clear.
class BigButton : public QPushButton
{
public:
    // A button with a 32 x 32 icon area and a Times 16 point font; the form gives it its text.
    explicit BigButton(QWidget *parent = nullptr);

    // The style's size with the extra room; the minimum size follows it, as for every push
    // button.
    QSize sizeHint() const override;
};
