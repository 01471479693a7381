#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QTimer;

namespace game {
struct Race;
}

namespace ui {

// The start-up window: shows the name, version and date for a few seconds, or until the
// player clicks it, then hands over to the new-race dialog through closing().
class FrmSplash : public QWidget {
    Q_OBJECT

  public:
    explicit FrmSplash(game::Race& race, QWidget* parent = nullptr);

    QTimer* timer() { return timer_; }

    // Runs once: tells the owner to show the new-race dialog, then closes and deletes the
    // splash. Later calls do nothing.
    void closeSplash();

  signals:
    void closing();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void formLoad(game::Race& race);

    QFrame* frame1_ = nullptr;
    QLabel* lblVersion_ = nullptr;
    QLabel* lblDate_ = nullptr;
    QTimer* timer_ = nullptr;
    bool closed_ = false;
    bool pressedOnFrame_ = false;
    bool centred_ = false;
};

} // namespace ui
