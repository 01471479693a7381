#pragma once

#include "host.h"
#include "race.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

enum class FillStyle { Solid, Transparent, HorizontalLines, VerticalLines };

// A shape or picture control of the board window: its place and size in twips.
struct ControlRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool visible = false;
    friend bool operator==(const ControlRect&, const ControlRect&) = default;
};

struct LineControl {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool visible = false;
    friend bool operator==(const LineControl&, const LineControl&) = default;
};

// What the board window shows, kept on the game side so the rules can be tested without it.
struct BoardState {
    std::string caption = "Бузилки";
    std::string lblCurG = "Игрок";
    std::string lblLifes = "10";
    std::string lblMes = "Инициализация...";
    std::string lbl;
    bool lblVisible = true;
    int32_t lblTop = 5880;
    int32_t lblMesTop = 5640;
    int32_t frame1Height = 5775;
    int32_t windowHeight = 6135; // outer height of the window, twips; set by the window

    std::vector<std::string> GList;
    bool cmdPreviewEnabled = false;
    bool weaponControlsEnabled = true; // cmdCTRLW and mnuItemWeapon

    ControlRect shpTarg{-150, -150, 255, 255, false};
    ControlRect MagnitShape{0, 0, 1200, 2400, false};
    FillStyle magnitFill = FillStyle::Transparent;
    std::array<LineControl, 4> targ{};
    ControlRect imgBum{5640, 2160, 480, 480, false};
    ControlRect imgSwin{4440, 4560, 480, 480, false};
    std::array<ControlRect, 10> imgR{}; // 1, 3, 7, 9 are used
    ControlRect BombA{6480, 480, 240, 240, false};
    bool BombAStretch = false;

    std::array<bool, kTimerCount> timerRunning{};

    FillStyle fillStyle = FillStyle::Solid;
    Rgb fillColor{0, 0, 0};

    Bool16 Mig;
    int16_t Minute = 0;
    Bool16 MustExit;
    int16_t StartX = 0;
    int16_t StartY = 0;
};

inline constexpr int timerInterval(Timer t)
{
    constexpr int ms[kTimerCount] = {400, 600, 1000, 1000, 150, 300, 1000, 30000};
    return ms[static_cast<int>(t)];
}

// What the weapon manager shows when it opens.
struct WeaponManagerView {
    std::string frameCaption;   // "Состояние игрока " and the shown player's name
    std::string mes;            // what the manager's blink timer copies into its lbl
    bool weaponsEnabled = true; // the controls tagged "f": Frame1 and the four weapon buttons
    int16_t lifes = 0, bazuka = 0, mine = 0, swin = 0, rocket = 0;
    // false when that count is 0 or less
    bool bazukaEnabled = true, bombEnabled = true, swinEnabled = true, rocketEnabled = true;
};

// The player shown is PreviewG while PreviewMode is true, else CurG.
WeaponManagerView weaponManagerView(const Race& race);

// The board window's rules: one instance per race window, created when the window is created.
// Once the window has closed, no rule touches the board or the race again.
class Board {
  public:
    Board(Race& race, BoardHost& host, Random& random); // the window's load step
    ~Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    Race& race() { return race_; }
    const BoardState& state() const { return s_; }
    BoardState& state() { return s_; }
    bool closed() const { return closed_; }

    // Preparing and drawing the board
    void FLoad(); // lays the labels out from state().windowHeight
    void Setka();
    void GamerStart(int16_t num);
    void ShowTarg(int16_t num);
    void ShowBazukaTarg();
    void HideTarg();
    void ShowBum(int32_t x, int32_t y);

    // Moves
    void SelTarget(int16_t num, int16_t nvx, int16_t nvy);
    bool IsGamerOnTheMina(int16_t num, int16_t min, int32_t npx, int32_t npy) const;

    // Announcements
    void Victory(int16_t num, int16_t i);
    void UpdateG();
    void ShowMes(const std::string& mes);

    void ArmWeapon();

    // The weapon manager
    void armWeapon(int32_t mode); // a weapon button: WeaponMode = mode, then ArmWeapon
    // The roster row selected, -1 for none. Without a row: the box "Надо выбрать игрока из
    // списка!" and false. Otherwise PreviewG is that row's player and PreviewMode true, and true:
    // the window then disables itself and shows the manager.
    bool cmdPreview_Click(int selectedRow);
    void weaponManagerClosed(); // the manager's unload

    // Mines: creates the sixteen picture slots, as the start-up does.
    void createMinePics();
    void SetMina(int16_t nvx, int16_t nvy);

    // Shells and rockets
    void BazukaEXE(int16_t nvx, int16_t nvy);
    void RocketEXE(int16_t nvx, int16_t nvy);

    // The pig
    void SwinRun(int16_t nvx, int16_t nvy);
    void SwinoBomba();

    // Manual placement
    void ManualPos(int16_t n, int32_t nvx, int32_t nvy);
    void SetPos();

    // Events
    void Form_KeyPress(int code);
    void onTimer(Timer timer);
    void GList_Click(int row);

    // Commands of the menus; they work whatever the keyboard lock says.
    void mnuItemClear_Click();
    void mnuItemCopyToBuf_Click();
    void mnuItemExit_Click();

    // Closes the window from a rule; runs the unload step once.
    void close();
    // The window is closing, whatever closed it.
    void Form_Unload();

  private:
    // Boxes. Each returns false once the window has closed while the box was open: the
    // caller then stops at once.
    bool say(Icon icon, const std::string& text, const std::string& title = {});
    Answer ask(Icon icon, const std::string& text);
    bool phraseBox(int16_t i);

    void circle(int32_t x, int32_t y, int32_t radius, Rgb outline);
    void line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Rgb color);
    void startTimer(Timer t);
    void startTimer(Timer t, int intervalMs);
    void stopTimer(Timer t);
    void setWeaponControls(bool enabled);
    void showFrameMovedBy(int32_t dx, int32_t dy);

    void TargTimer_Timer();
    void BumTimer_Timer();
    void Pause_Timer();
    void NTTimer_Timer();
    void cancelKey();
    void endOfMove();
    void magnetPush(int32_t& x, int32_t& y, TGamer& p) const;
    void startPlacement();
    void deadMark(const TGamer& p, Rgb color);
    Pic& mineSlot(int16_t idx);

    // Launches, with the key's direction
    void fireBazuka(Direction dir);
    void fireRocket(Direction dir);
    void layMine(Direction dir);
    void launchSwin(Direction dir);

    void WaitTimer_Timer();
    void SwinTimer_Timer();
    void SwinBumTimer_Timer();
    void SwinLock_Timer();

    Race& race_;
    BoardHost& host_;
    Random& random_;
    BoardState s_;
    bool closed_ = false;
    Pic spareMinePic_; // stands in for a slot number outside 1..16
};

// Shows the field rectangle in the middle of the board.
void placeMagnitShape(const Race& race, ControlRect& shape);
// Sizes and styles the field rectangle for a race, from the window's rectangle as created.
void prepareMagnitShape(const Race& race, ControlRect& shape, FillStyle& fill);

} // namespace game
