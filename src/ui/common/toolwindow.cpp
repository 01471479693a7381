#include "toolwindow.h"

#include "screen.h"

#include <QCloseEvent>

namespace ui {

ToolWindow::ToolWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
}

void ToolWindow::placeAt(QPoint frameTopLeft)
{
    centred_ = true; // it is where it should be
    move(frameTopLeft);
}

void ToolWindow::showEvent(QShowEvent* event)
{
    if (!centred_) {
        centred_ = true;
        centreOnScreen(this);
    }
    QDialog::showEvent(event);
}

void ToolWindow::closeEvent(QCloseEvent* event)
{
    // A window disabled under another it opened (help under the about box) keeps its close box
    // from the window system shut, as it keeps its buttons: closing it would free its opener
    // while the other window is still up.
    if (!isEnabled() && event->spontaneous()) {
        event->ignore();
        return;
    }
    // Every other way out closes the window: its buttons, Esc where a window takes it, the
    // close box.
    event->accept();
    announceClosed();
}

void ToolWindow::done(int result)
{
    QDialog::done(result);
    close();
}

void ToolWindow::announceClosed()
{
    if (!closed_) {
        closed_ = true;
        emit closed();
    }
}

} // namespace ui
