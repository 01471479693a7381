#pragma once

#include "common/sound.h"
#include "game/board.h"
#include "game/view.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <deque>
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
// Enter, Esc, an arrow...), nothing for a key that types none.
std::optional<int> boardKeyCode(int key, Qt::KeyboardModifiers modifiers, const QString& text);

// A race over the network, as this machine takes part in it (see ui/net): which of the
// window's inputs its own board takes, and on which machine a player's box and weapon window
// come up.
class BoardSeats {
  public:
    virtual ~BoardSeats() = default;
    // An input of this window (a key, a click, a box answered, the weapon window, a menu
    // command, a timer): the event the board here takes for it, or nothing when it has gone to
    // the host or counts for nobody.
    virtual std::optional<game::Event> route(const game::Event& input) = 0;
    // That player's box or weapon window comes up here. Nothing stands for the keyboard of the
    // machine whose board decides, the host's.
    virtual bool here(std::optional<int> player) const = 0;
};

// The board window of one race: it turns Qt's events into the rules' events, carries out what
// the rules ask of the outside world and shows their state after every event. Made for one race
// and thrown away after it.
class BoardWindow : public QMainWindow, private game::BoardHost {
    Q_OBJECT
  public:
    // seed: the race's random source. scale: how many times as far apart the board's nodes are
    // drawn (1, 1.5, 2...). Mode::Replay: the board of a machine that joined a race over the
    // network, which plays the host's events (take()) and runs no timer of its own.
    BoardWindow(game::Race race, uint32_t seed, double scale = 1.0, QWidget* parent = nullptr,
                game::Board::Mode mode = game::Board::Mode::Live);
    ~BoardWindow() override;

    // Shows the window maximised, the board not yet handed to the players: what the program
    // has to say about the race comes up over it.
    void showBoard();
    // Shows the window as showBoard() does, if it is not shown yet, and hands the board to the
    // players.
    void begin();
    // The race is left for another one: its rules end and the window goes, as when it closes.
    void leave();
    // The race has been written to that file, as the players named it.
    void raceSaved(const QString& where);

    // A race over the network: where this window's inputs go (not owned; nothing: the window
    // is the race's only one).
    void setSeats(BoardSeats* seats);
    // Events from elsewhere, which no seat routes: the host's log on a joined machine, a joined
    // player's input on the host. The state is shown once they have run. True when the board
    // took every one.
    bool take(const std::vector<game::Event>& events);
    // This machine only follows a board that decides elsewhere.
    bool following() const { return mode_ == game::Board::Mode::Replay; }

    const game::Board& board() const { return *board_; }
    // Called with every event the board takes (see game::Board::watch): how the tests follow a
    // race event by event.
    void watch(std::function<void(const game::Event&)> watcher)
    {
        board_->watch(std::move(watcher));
    }
    BoardCanvas* canvas() { return canvas_; }
    WeaponWindow* weaponWindow();

    // What the timers would do when they fire; for tests that do not want to wait.
    void fireTimer(game::Timer timer) { send(game::TimerFired{timer}); }
    bool timerActive(game::Timer timer) const;

  signals:
    void raceEnded();           // the window has closed: the new-race dialog comes back
    void helpRequested();       // "&Содержание"
    void aboutRequested();      // "О программе..."
    void weaponHelpRequested(); // "&Справка" of the weapon window, which stays open
    void saveRequested();       // "Сохранить гонку..."
    void loadRequested(); // "Загрузить гонку...": the App asks first, then loads
    // The board has taken events since the last time: the race's log has grown.
    void eventsTaken();
    void replayRequested(); // "Просмотреть запись..."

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

    // The one way from Qt's events to the rules: the event goes to the board, and then what
    // the rules did is put on screen. An event that comes while one is handled (a window
    // disabled on the way) follows it. True when the board took the event.
    bool send(game::Event event);
    // The same, for an event no seat routes.
    bool handOn(game::Event event);
    void present(); // the state on screen, the boxes the rules opened, the window closed
    void sync();    // the state on screen
    void showWeaponWindow();
    void finishRace();

    void buildMenus();
    void buildPanel();
    void layoutStatusLines();
    void showName(const QString& name); // the panel's current player
    std::optional<game::Point> nodeAt(QPointF at) const;
    void keepRestoredSize(bool centre); // not maximised: a fixed size
    void placeWeaponWindow(WeaponWindow* w);
    void answerByItself(int id);
    std::optional<std::string> copyToClipboard();
    void copyHere(); // a joined machine's copy of its board, which is its own affair

    game::Board::Mode mode_ = game::Board::Mode::Live;
    BoardSeats* seats_ = nullptr;
    std::optional<std::string> followedCopy_; // what the host's clipboard said to its copy
    bool weaponClosedHere_ = false; // until the rules have it closed too
    std::unique_ptr<game::Board> board_;
    BoardCanvas* canvas_ = nullptr;
    QGroupBox* panel_ = nullptr;
    QLabel* currentName_ = nullptr;
    QLabel* currentColor_ = nullptr;
    QLabel* currentSeat_ = nullptr;    // the computer's picture while it plays the current player
    QWidget* placementDisc_ = nullptr; // above the information panel, where placement starts
    QLabel* currentLives_ = nullptr;
    QListWidget* roster_ = nullptr;
    QLabel* noticesTitle_ = nullptr;
    QListWidget* notices_ = nullptr; // the race's messages, with notices on
    size_t shownNotices_ = 0;
    QPushButton* previewButton_ = nullptr;
    QPushButton* weaponButton_ = nullptr;
    QLabel* statusLine_ = nullptr;
    QLabel* turnLine_ = nullptr;
    QAction* saveItem_ = nullptr;
    QAction* loadItem_ = nullptr;
    QAction* weaponItem_ = nullptr;
    std::array<QTimer*, game::kTimerCount> timers_{};
    std::vector<std::pair<int, game::Box>> boxesToOpen_; // asked for while an event ran
    std::vector<QPointer<QMessageBox>> boxes_;           // the rules' boxes on screen
    std::deque<game::Event> events_;                     // waiting for the one being handled
    bool sending_ = false;
    bool closing_ = false; // the rules have closed the board
    QPointer<WeaponWindow> weapon_;
    std::vector<game::RosterRow> shownRoster_;
    std::vector<bool> shownComputers_;
    int shownPanelPlayer_ = -1;
    WinSound sound_;
    bool ended_ = false;
    bool boardShown_ = false;
};

} // namespace ui
