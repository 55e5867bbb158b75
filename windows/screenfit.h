#pragma once

class QSize;
class QWidget;

// Resizes the window to preferred, or to as much of it as the available area of its screen
// holds (the parent's screen, or the primary one), but never below the window's minimum size.
void resizeWithinScreen(QWidget *window, const QSize &preferred);

// Gives a small dialog a title bar with a close button only: maximizing it would only spread
// a few fields over the whole screen.
void removeMaximizeButton(QWidget *window);
