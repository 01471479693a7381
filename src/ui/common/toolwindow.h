#pragma once

#include <QDialog>
#include <QPointer>

namespace ui {

// A secondary window of the game (weapon window, field dialog, help window, about box): shown
// not modal, centred the first time it is shown, destroyed when it closes, and saying so once
// through closed() so that its opener can take input again.
class ToolWindow : public QDialog {
    Q_OBJECT
  public:
    explicit ToolWindow(QWidget* parent = nullptr);

    // Puts the window's frame there instead of in the middle of the screen.
    void placeAt(QPoint frameTopLeft);

  signals:
    void closed();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

  private:
    void announceClosed();
    bool centred_ = false;
    bool closed_ = false;
};

// Shows the window in `slot`, making it with `make` when none is open. The opener is disabled
// every time, also when the window was open already: its input waits until the window closes.
template <typename Window, typename Make>
Window* showToolWindow(QPointer<Window>& slot, QWidget* opener, Make make)
{
    if (opener) {
        opener->setEnabled(false);
    }
    if (!slot) {
        slot = make();
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}

} // namespace ui
