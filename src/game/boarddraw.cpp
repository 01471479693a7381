// Preparing the board, the grid, the markers, the move-choice frame and the mine explosion.
#include "board.h"

namespace game {

namespace {
// The frame's hidden home square. Showing it adds an offset to these coordinates, and HideTarg()
// copies them back.
constexpr LineControl kTargHome[4] = {
    {600, 0, 600, 600, false}, // right
    {0, 600, 600, 600, false}, // bottom
    {0, 0, 600, 0, false},     // top
    {0, 0, 0, 600, false},     // left
};
} // namespace

Board::Board(Race& race, BoardHost& host, Random& random)
    : race_(race), host_(host), random_(random)
{
    for (int i = 0; i < 4; ++i) {
        s_.targ[i] = kTargHome[i];
    }
    // The index is the direction key, as in RocketDir; just the four diagonals have an image, and
    // the other slots of place are padding.
    for (int key : {1, 3, 7, 9}) {
        static constexpr int32_t place[10][2] = {{}, {4320, 1080}, {}, {4200, 1680}, {}, {},
                                                 {}, {4200, 600},  {}, {4320, 2280}};
        s_.imgR[key] = {place[key][0], place[key][1], 360, 360, false};
    }

    race_.InputLock = true;
    s_.fillStyle = FillStyle::Solid;
    // Entry 0 is empty so that draws from 1 to 8 index the list directly. Each phrase follows a
    // name without a separator and so brings its own space or punctuation.
    race_.Phrases = {"",
                     " канул в Лету.",
                     " чистяк сгинул!",
                     " чман заработал!",
                     "-неудачник.",
                     ", забить Свина!",
                     ", на кого чман точишь?",
                     ", горшок ему на голову!",
                     ", так тебе и надо!"};
    race_.Schet = 1;
}

Board::~Board()
{
    // The mine slots outlive the window; none may point into it afterwards.
    for (Pic& pic : race_.MinePics) {
        if (pic.wraps(&s_)) {
            pic.detach();
        }
    }
}

void Board::circle(int32_t x, int32_t y, int32_t radius, Rgb outline)
{
    // Stays empty in the transparent style, which tells the host to draw the outline alone.
    std::optional<Rgb> fill;
    if (s_.fillStyle == FillStyle::Solid) {
        fill = s_.fillColor;
    }
    host_.drawCircle(x, y, radius, outline, fill);
}

void Board::line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Rgb color)
{
    host_.drawLine(x1, y1, x2, y2, color);
}

void Board::startTimer(Timer t)
{
    startTimer(t, timerInterval(t));
}

void Board::startTimer(Timer t, int intervalMs)
{
    // onTimer() goes by this flag, not by the host: a tick that arrives after stopTimer() is
    // dropped.
    s_.timerRunning[static_cast<int>(t)] = true;
    host_.startTimer(t, intervalMs);
}

void Board::stopTimer(Timer t)
{
    s_.timerRunning[static_cast<int>(t)] = false;
    host_.stopTimer(t);
}

void Board::setWeaponControls(bool enabled)
{
    s_.weaponControlsEnabled = enabled;
}

void Board::FLoad()
{
    const int32_t windowHeight = s_.windowHeight;
    s_.Minute = 0;
    race_.InputLock = true;

    // The labels hang from the bottom edge: a height of 9000 gives 8000 for lblTop, 7745 for
    // lblMesTop and 7000 for frame1Height.
    s_.lblTop = windowHeight - 1000;
    s_.lblMesTop = s_.lblTop - 255;
    s_.frame1Height = windowHeight - 2000;

    const TGamer& cur = race_.G[race_.CurG];
    s_.lblCurG = cur.Name;
    s_.lblLifes = std::to_string(cur.Lifes);

    s_.Mig = false;
    // Comes before any player is drawn, because it clears the whole surface.
    Setka();

    // Without placed players the set-up ends here, with the move frame not shown and NTTimer not
    // started by this method.
    if (!race_.Placed) {
        startPlacement();
        return;
    }

    s_.lblVisible = true;
    for (int16_t i = 1; i <= race_.NumGamers; ++i) {
        GamerStart(i);
    }
    startTimer(Timer::TargTimer);
    UpdateG();
    ShowTarg(race_.CurG);
    // Input opens once the players, the roster and the frame are in place.
    race_.InputLock = false;
    startTimer(Timer::NTTimer);
}

void Board::Setka()
{
    host_.clearSurface();
    const Rgb grey = qbColor(8);
    const int32_t right = race_.MW * kCell;
    const int32_t bottom = race_.MH * kCell;
    for (int32_t i = 7; i <= race_.MW; ++i) {
        line(kCell * i, 0, kCell * i, bottom, grey);
    }
    for (int32_t i = 1; i <= race_.MH; ++i) {
        line(kBoardLeft, kCell * i, right, kCell * i, grey);
    }
    if (race_.MagnitOn) {
        placeMagnitShape(race_, s_.MagnitShape);
    }
}

void Board::GamerStart(int16_t num)
{
    const TGamer& p = race_.G[num];
    if (!p.Alive) {
        return;
    }
    s_.fillColor = race_.colorOf(num);
    circle(p.CX, p.CY, 40, race_.colorOf(num));
    // The label and the taunt name the player to move, not num; when FLoad() calls this for each
    // player, the last taunt is the one that stays.
    const std::string& name = race_.G[race_.CurG].Name;
    s_.lbl = "Ходит игрок : " + name;
    ShowMes(name);
}

// Shows the frame lines moved by (dx, dy) from where they are: callers rely on them being at
// their home square.
void Board::showFrameMovedBy(int32_t dx, int32_t dy)
{
    for (LineControl& l : s_.targ) {
        l.visible = true;
        l.x1 += dx;
        l.x2 += dx;
        l.y1 += dy;
        l.y2 += dy;
    }
}

void Board::ShowTarg(int16_t num)
{
    if (!race_.SelTargOn) {
        return;
    }
    const TGamer& p = race_.G[num];
    // Centres the frame on the node the velocity leads to. With kCell at 300, CX 3000 and CVX 300,
    // the offset is 3000 and the home span 0 to 600 becomes 3000 to 3600, around 3300.
    showFrameMovedBy(p.CX + p.CVX - kCell, p.CY + p.CVY - kCell);
}

void Board::ShowBazukaTarg()
{
    const TGamer& p = race_.G[race_.CurG];
    // Aiming ignores both the velocity and SelTargOn: the frame is centred on the player himself
    // and is shown even when the move frame is turned off.
    showFrameMovedBy(p.CX - kCell, p.CY - kCell);
}

void Board::HideTarg()
{
    for (int i = 0; i < 4; ++i) {
        s_.targ[i] = kTargHome[i];
    }
}

void Board::TargTimer_Timer()
{
    Rgb outline;
    // Mig alternates the two looks of the current player's disc; FLoad() clears it, so the first
    // tick draws the qbColor(15) fill. The fillColor set here stays in force for later circles.
    if (s_.Mig) {
        s_.fillColor = race_.colorOf(race_.CurG);
        outline = qbColor(4);
        s_.Mig = false;
    } else {
        s_.fillColor = qbColor(15);
        outline = race_.colorOf(race_.CurG);
        s_.Mig = true;
    }
    const TGamer& p = race_.G[race_.CurG];
    circle(p.CX, p.CY, 40, outline);
}

void Board::ShowBum(int32_t x, int32_t y)
{
    s_.imgBum.left = x - 240;
    s_.imgBum.top = y - 240;
    s_.imgBum.visible = true;
    // Draws just a ring; Solid has to be restored afterwards, or later player discs would lose
    // their fill.
    s_.fillStyle = FillStyle::Transparent;
    circle(s_.imgBum.left + 240, s_.imgBum.top + 240, 40, Rgb{192, 255, 192});
    s_.fillStyle = FillStyle::Solid;
    startTimer(Timer::BumTimer);
    // Input stays locked for the explosion until BumTimer_Timer() hides the image and unlocks it.
    race_.InputLock = true;
    s_.lblMes.clear();
}

void Board::BumTimer_Timer()
{
    s_.imgBum.visible = false;
    stopTimer(Timer::BumTimer);
    race_.InputLock = false;
}

void Board::onTimer(Timer timer)
{
    if (closed_ || !s_.timerRunning[static_cast<int>(timer)]) {
        return;
    }
    switch (timer) {
    case Timer::TargTimer:
        TargTimer_Timer();
        break;
    case Timer::BumTimer:
        BumTimer_Timer();
        break;
    case Timer::Pause:
        Pause_Timer();
        break;
    case Timer::NTTimer:
        NTTimer_Timer();
        break;
    case Timer::WaitTimer:
        WaitTimer_Timer();
        break;
    case Timer::SwinTimer:
        SwinTimer_Timer();
        break;
    case Timer::SwinBumTimer:
        SwinBumTimer_Timer();
        break;
    case Timer::SwinLock:
        SwinLock_Timer();
        break;
    }
}

void Board::GList_Click(int row)
{
    if (closed_) {
        return;
    }
    // A row outside the roster, such as -1, turns the preview off.
    s_.cmdPreviewEnabled = row >= 0 && row < static_cast<int>(s_.GList.size());
}

void Board::close()
{
    if (closed_) {
        return;
    }
    // Marks the board closed and stops its timers before the host closes the window; should that
    // lead back here or to Form_Unload(), closed_ makes the second call return at once.
    Form_Unload();
    host_.closeBoardWindow();
}

void Board::Form_Unload()
{
    if (closed_) {
        return;
    }
    // Set first, so that say(), ask() and the flight steps already refuse to act during the rest
    // of the shutdown.
    closed_ = true;
    race_.WeaponMode = 0;
    for (int t = 0; t < kTimerCount; ++t) {
        if (s_.timerRunning[t]) {
            stopTimer(static_cast<Timer>(t));
        }
    }
    race_.ShotDX = 0;
    race_.ShotDY = 0;
}

} // namespace game
