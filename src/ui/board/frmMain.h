#pragma once

#include "common/sound.h"
#include "game/board.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>

class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace ui {

class FrmWeapon;
class Surface;

// The board window of one race. It shows the board's state and carries out what the rules ask
// of the outside world.
class FrmMain : public QMainWindow, public game::BoardHost {
    Q_OBJECT
  public:
    FrmMain(game::Race& race, game::Random& random, QWidget* parent = nullptr);
    ~FrmMain() override;

    game::Board& board() { return *board_; }
    Surface* surface() { return surface_; }

    // Outer size of the maximised window in twips (W and H of the size checks).
    QSize maximizedOuterSizeTwips() const;
    // Shows the window maximised for a race, without waiting for the window manager.
    void showForRace();

    // Puts the board's state on screen; called after every event and before every box.
    void syncView();

    // BoardHost
    game::Answer messageBox(game::Icon icon, const std::string& text, game::Buttons buttons,
                            const std::string& title) override;
    void clearSurface() override;
    void drawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, game::Rgb color) override;
    void drawCircle(int32_t x, int32_t y, int32_t radius, game::Rgb outline,
                    std::optional<game::Rgb> fill) override;
    void paintPicture(game::Picture picture, int32_t x, int32_t y) override;
    void refresh() override;
    std::string copySurfaceToClipboard() override;
    void playWinSound() override;
    void startTimer(game::Timer timer, int intervalMs) override;
    void stopTimer(game::Timer timer) override;
    void closeBoardWindow() override;

    // The weapon manager while it is open, else null.
    FrmWeapon* weaponManager();
    // Disables the board and shows the manager (cmdCTRLW, mnuItemWeapon, a preview).
    void openWeaponManager();

    QTimer* timer(game::Timer t) { return timers_[static_cast<int>(t)]; }
    // What a tick of one of the window's timers does.
    void onTimerTick(game::Timer t);

  signals:
    void boardClosed();    // the race is over: the new-race dialog comes back
    void helpRequested();  // mnuItemContent
    void aboutRequested(); // mnuItemAbout
    // "Справка" of the weapon manager: help opens while the manager stays up.
    void weaponHelpRequested();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void buildControls();
    void buildMenus();
    void layoutStatusLines();
    void cmdPreview_Click();

    game::Race& race_;
    std::unique_ptr<game::Board> board_;
    Surface* surface_ = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* lblCurG = nullptr;
    QLabel* lblLifes = nullptr;
    QListWidget* GList = nullptr;
    QPushButton* cmdPreview = nullptr;
    QPushButton* cmdCTRLW = nullptr;
    QLabel* lblMes = nullptr;
    QLabel* lbl = nullptr;
    QAction* mnuItemSave = nullptr;
    QAction* mnuItemLoad = nullptr;
    QAction* mnuItemExit = nullptr;
    QAction* mnuItemClear = nullptr;
    QAction* mnuItemCopyToBuf = nullptr;
    QAction* mnuItemWeapon = nullptr;
    QAction* mnuItemContent = nullptr;
    QAction* mnuItemAbout = nullptr;
    QPointer<FrmWeapon> weapon_;
    std::array<QTimer*, game::kTimerCount> timers_{};
    std::vector<std::string> shownRows_;
    WinSound sound_;
    bool windowClosed_ = false;
};

} // namespace ui
