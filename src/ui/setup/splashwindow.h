#pragma once

#include <QWidget>

class QFrame;
class QTimer;

namespace ui {

// The start-up window: name, version and date for a few seconds, or until the player clicks
// its bare frame. However it goes away, finished() comes exactly once.
class SplashWindow : public QWidget {
    Q_OBJECT
  public:
    explicit SplashWindow(QWidget* parent = nullptr);

    // Stops the timer, says finished() and closes; later calls do nothing.
    void finish();

  signals:
    void firstPainted(); // the window is on screen: the rest of the start-up may follow
    void finished();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QFrame* frame_ = nullptr;
    QTimer* timer_ = nullptr;
    bool finished_ = false;
    bool pressedOnFrame_ = false;
    bool centred_ = false;
    bool painted_ = false;
};

} // namespace ui
