#include "windows/screenfit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSize>
#include <QWidget>

void resizeWithinScreen(QWidget *window, const QSize &preferred)
{
    const QWidget *parent = window->parentWidget();
    QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    QSize size = preferred;
    if (screen) {
        // The title bar is not part of the size, and the frame is not known before the window
        // is shown; room for a title bar keeps it on the screen too.
        const QSize frame(0, 40);
        size = size.boundedTo(screen->availableSize() - frame);
    }
    window->resize(size.expandedTo(window->minimumSizeHint()).expandedTo(window->minimumSize()));
}

void removeMaximizeButton(QWidget *window)
{
    window->setWindowFlags((window->windowFlags() & ~Qt::WindowMaximizeButtonHint)
                           | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint);
}
