// Mines: the picture slots, laying a mine and painting it.
#include "board.h"

namespace game {

// A Pic stores no geometry here: its accessors go straight to the BombA of the board it is bound
// to, so slots bound to the same board overwrite each other's values. Unbound, it ignores writes
// and reads as 0. Only -1 means true; 1 hides the picture just as 0 does.
void Pic::Visible(int16_t value)
{
    if (board_) {
        board_->BombA.visible = value == -1;
    }
}

int32_t Pic::Left() const
{
    return board_ ? board_->BombA.left : 0;
}

void Pic::Left(int32_t value)
{
    if (board_) {
        board_->BombA.left = value;
    }
}

int32_t Pic::Top() const
{
    return board_ ? board_->BombA.top : 0;
}

void Pic::Top(int32_t value)
{
    if (board_) {
        board_->BombA.top = value;
    }
}

void Pic::Stretch(int16_t value)
{
    if (board_) {
        board_->BombAStretch = value == -1;
    }
}

int16_t Pic::Height() const
{
    return board_ ? static_cast<int16_t>(board_->BombA.height) : 0;
}

void Pic::Height(int16_t value)
{
    if (board_) {
        board_->BombA.height = value;
    }
}

int16_t Pic::Width() const
{
    return board_ ? static_cast<int16_t>(board_->BombA.width) : 0;
}

void Pic::Width(int16_t value)
{
    if (board_) {
        board_->BombA.width = value;
    }
}

Pic& Board::mineSlot(int16_t idx)
{
    if (idx >= 1 && idx <= kMineSlots) {
        return race_.MinePics[idx];
    }
    // An index outside 1..kMineSlots gets a fresh spare, so callers need no range check. The next
    // such call resets it, so nothing written there lasts.
    spareMinePic_ = Pic(s_);
    return spareMinePic_;
}

void Board::createMinePics()
{
    for (int16_t i = 1; i <= kMineSlots; ++i) {
        Pic& pic = race_.MinePics[i];
        pic = Pic(s_);
        pic.Height(240);
        pic.Width(240);
        pic.Top(100);
        pic.Left(100);
    }
}

void Board::layMine(Direction dir)
{
    const int16_t slot = race_.MineIdx;
    mineSlot(slot) = Pic(s_);
    TGamer& cur = race_.G[race_.CurG];
    // Mine counts what is left: 2 means this is the first mine, 1 the second. The slot is noted
    // before SetMina, which lowers that count, and MineIdx advances only after it, because SetMina
    // looks up the same slot.
    if (cur.Mine == 2) {
        cur.MinaPic[1] = slot;
    } else if (cur.Mine == 1) {
        cur.MinaPic[2] = slot;
    }
    SetMina(static_cast<int16_t>(dir.offsetX()), static_cast<int16_t>(dir.offsetY()));
    ++race_.MineIdx;
    race_.WeaponMode = 0;
    ArmWeapon();
}

void Board::SetMina(int16_t nvx, int16_t nvy)
{
    s_.fillStyle = FillStyle::Solid;
    TGamer& cur = race_.G[race_.CurG];
    Pic& pic = mineSlot(race_.MineIdx);
    int k = 0;
    if (cur.Mine == 2) {
        k = 1;
        cur.Mina[1][1] = cur.CX + nvx;
        cur.Mina[1][2] = cur.CY + nvy;
        // 120 is half the 240 that createMinePics sets, which centres the picture on the node.
        pic.Top(cur.Mina[1][2] - 120);
        pic.Left(cur.Mina[1][1] - 120);
    } else if (cur.Mine == 1) {
        k = 2;
        cur.Mina[2][1] = cur.CX + nvx;
        cur.Mina[2][2] = cur.CY + nvy;
        pic.Top(cur.Mina[2][2] - pic.Height() / 2);
        pic.Left(cur.Mina[2][1] - pic.Width() / 2);
    } else {
        return; // no mine left to lay
    }
    // The mine image itself is never shown: what the players see is this copy in the drawing.
    host_.paintPicture(Picture::Mine, pic.Left(), pic.Top());
    s_.fillStyle = FillStyle::Solid;
    // Laying the first mine leaves 1, laying the second leaves 0.
    cur.Mine = static_cast<int16_t>(k == 1 ? 1 : 0);
}

} // namespace game
