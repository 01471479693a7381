#pragma once

#include "common/sound.h"
#include "game/board.h"
#include "game/view.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QMessageBox;
class QPushButton;
class QScreen;
class QTimer;

namespace ui {

class BoardCanvas;
class WeaponWindow;

// The outer size in pixels of a maximised window on that screen.
QSize maximisedWindowSize(const QScreen* screen);

// The size inside its frame of a board window that is not maximised: 8760 x 6135 twips with
// the frame, or the free area of the screen when that is smaller.
QSize restoredClientSize(QSize available, QMargins frame);

// Where the weapon window's frame of that outer size goes: beside the board (the information
// panel included) or below it where the screen's free area has room for it, else in the corner
// of that area, or its middle, that covers the fewest players' markers. All in screen pixels.
QPoint weaponWindowPlace(QSize outer, QRect board, QRect area, const std::vector<QRect>& players);

// The character code the rules take for a key pressed in the board window (a digit, space,
// Enter, Esc...), nothing for a key that types none. While the players place themselves the
// arrow keys stand for 8, 2, 4 and 6, as the placement's instructions say.
std::optional<int> boardKeyCode(int key, Qt::KeyboardModifiers modifiers, const QString& text,
                                bool placing);

// The board window of one race: it carries out what the rules ask of the outside world and
// shows their state after every event. Made for one race and thrown away after it.
class BoardWindow : public QMainWindow, private game::BoardHost {
    Q_OBJECT
  public:
    // scale: how many times as far apart the board's nodes are drawn (1, 1.5, 2...)
    BoardWindow(game::Race race, game::Random& random, double scale = 1.0,
                QWidget* parent = nullptr);
    ~BoardWindow() override;

    // Shows the window maximised and hands the board to the players.
    void begin();
    // The race is left for another one: its rules end and the window goes, as when it closes.
    void leave();

    const game::Board& board() const { return *board_; }
    BoardCanvas* canvas() { return canvas_; }
    WeaponWindow* weaponWindow();

    // What the timers would do when they fire; for tests that do not want to wait.
    void fireTimer(game::Timer timer);
    bool timerActive(game::Timer timer) const;

  signals:
    void raceEnded();           // the window has closed: the new-race dialog comes back
    void helpRequested();       // "&Содержание"
    void aboutRequested();      // "О программе..."
    void weaponHelpRequested(); // "&Справка" of the weapon window, which stays open
    void saveRequested();       // "Сохранить гонку..."
    void loadRequested();       // "Загрузить гонку...": the App asks first, then loads

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // game::BoardHost
    void openBox(int id, const game::Box& box) override;
    void startTimer(game::Timer timer, int intervalMs) override;
    void stopTimer(game::Timer timer) override;
    void playWinSound() override;
    std::optional<std::string> copyDrawingToClipboard() override;
    void closeBoardWindow() override;

    void buildMenus();
    void buildPanel();
    void layoutStatusLines();
    void keepRestoredSize(bool centre); // not maximised: a fixed size
    void sync(); // puts the rules' state on screen
    void showName(const QString& name); // the panel's current player
    void openWeaponWindow();
    void placeWeaponWindow(WeaponWindow* w);
    void previewPlayer();
    // The key a click on the board stands for: a node of the move-choice frame, or during
    // placement any node the disc may go to. Nothing when the click would not count.
    std::optional<int> keyForClick(QPointF at) const;
    // The node a click there puts the placement disc on, when it counts.
    std::optional<game::Point> placementNodeFor(QPointF at) const;
    bool clickOnBoard(QPointF at);
    void answerByItself(int id);

    std::unique_ptr<game::Board> board_;
    BoardCanvas* canvas_ = nullptr;
    QGroupBox* panel_ = nullptr;
    QLabel* currentName_ = nullptr;
    QLabel* currentColor_ = nullptr;
    QWidget* placementDisc_ = nullptr; // above the information panel, where placement starts
    QLabel* currentLives_ = nullptr;
    QListWidget* roster_ = nullptr;
    QPushButton* previewButton_ = nullptr;
    QPushButton* weaponButton_ = nullptr;
    QLabel* statusLine_ = nullptr;
    QLabel* turnLine_ = nullptr;
    QAction* saveItem_ = nullptr;
    QAction* loadItem_ = nullptr;
    QAction* weaponItem_ = nullptr;
    std::array<QTimer*, game::kTimerCount> timers_{};
    std::map<int, QPointer<QMessageBox>> boxes_;
    QPointer<WeaponWindow> weapon_;
    std::vector<game::RosterRow> shownRoster_;
    int shownPanelPlayer_ = -1;
    WinSound sound_;
    bool ended_ = false;
    bool begun_ = false;
};

} // namespace ui
