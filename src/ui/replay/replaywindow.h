#pragma once

#include "game/replay.h"
#include "game/replaypace.h"
#include "game/view.h"

#include <QMainWindow>
#include <QTimer>

#include <memory>
#include <optional>

class QButtonGroup;
class QLabel;
class QListWidget;
class QPushButton;

namespace ui {

class BoardCanvas;

// A race's log played again in a board window of its own, read only: no key, click or weapon
// reaches its rules, which only ever get the log's events. It plays at the race's own pace
// (see game::ReplayPace) four or sixteen times as fast if asked, pauses, steps an event at a
// time or jumps to the end; the race's boxes come up in the status line and in a list beside
// the board instead of as boxes, so it never waits for an answer.
class ReplayWindow : public QMainWindow {
    Q_OBJECT
  public:
    // The board is drawn as large as the window holds it, up to three times its first size.
    ReplayWindow(game::RaceLog log, const QString& title, QWidget* parent = nullptr);
    ~ReplayWindow() override;

    const game::Replay& replay() const { return *replay_; }
    BoardCanvas* canvas() const { return canvas_; }
    bool playing() const { return playing_; }
    int speed() const { return speed_; }
    // How long it waits before the next event at the chosen speed; for the tests.
    int nextDelayMs() const;

    void play();
    void pause();
    void stepOnce(); // one event, and the replay waits
    void toEnd();
    void setSpeed(int times); // 1, 4 or 16

  signals:
    void reachedEnd(); // once, when the last event has been played
    void closed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void advance(); // the next event, at its time
    void schedule();
    void present();
    void fitBoard();
    void buildPanel();
    void buildControls(QWidget* column);

    std::unique_ptr<game::Replay> replay_;
    std::unique_ptr<game::ReplayPace> pace_;
    QTimer clock_;
    bool playing_ = false;
    bool ended_ = false;
    int speed_ = 1;
    size_t boxesShown_ = 0;

    BoardCanvas* canvas_ = nullptr;
    QLabel* currentName_ = nullptr;
    QLabel* currentLives_ = nullptr;
    QListWidget* roster_ = nullptr;
    QLabel* statusLine_ = nullptr;
    QLabel* turnLine_ = nullptr;
    QLabel* position_ = nullptr;
    QLabel* lastBox_ = nullptr;
    QListWidget* boxes_ = nullptr;
    QPushButton* playButton_ = nullptr;
    QPushButton* stepButton_ = nullptr;
    QPushButton* endButton_ = nullptr;
    QButtonGroup* speeds_ = nullptr;
    std::vector<game::RosterRow> shownRoster_;
};

} // namespace ui
