// The weapon manager: what it shows, its weapon buttons and the preview of another player.
#include "board.h"

namespace game {

WeaponManagerView weaponManagerView(const Race& race)
{
    int16_t shown = race.PreviewMode ? race.PreviewG : race.CurG;
    if (shown < 1 || shown > 8) {
        shown = race.CurG; // a preview that names nobody shows the current player
    }
    const TGamer& p = race.G[shown];

    WeaponManagerView v;
    if (race.WeaponUsed) {
        v.weaponsEnabled = false;
        v.mes = "Оружие недоступно, т.к. игрок уже им воспользовался";
    } else if (p.Moved) {
        v.mes = "Выберите оружие с нажатием соответствующей кнопки";
    } else {
        v.weaponsEnabled = false;
        v.mes = "Игрок ходит первый раз, поэтому оружие недоступно";
    }
    if (race.WeaponMode != 0) {
        v.weaponsEnabled = false;
        v.mes = "Игрок уже выбрал оружие. Чтобы отменит выбор нажмите ESC в главном окне.";
    }
    if (race.PreviewMode) {
        v.weaponsEnabled = false;
        v.mes = "Просмотр оружия игрока";
    }
    v.frameCaption = "Состояние игрока " + p.Name;

    v.lifes = p.Lifes;
    v.mine = p.Mine;
    v.bombEnabled = p.Mine > 0;
    v.bazuka = p.Bazuka;
    v.bazukaEnabled = p.Bazuka > 0;
    v.swin = p.Swin;
    v.swinEnabled = p.Swin > 0;
    v.rocket = p.Rocket;
    v.rocketEnabled = p.Rocket > 0;
    return v;
}

void Board::armWeapon(int32_t mode)
{
    if (closed_) {
        return;
    }
    race_.WeaponMode = mode;
    ArmWeapon();
}

bool Board::cmdPreview_Click(int selectedRow)
{
    if (closed_) {
        return false;
    }
    int16_t shown = 0;
    if (selectedRow >= 0 && selectedRow < static_cast<int>(s_.GList.size())) {
        // The roster lists the living players in index order.
        int row = -1;
        for (int16_t i = 1; i <= race_.NumGamers; ++i) {
            if (race_.G[i].Alive && ++row == selectedRow) {
                shown = i;
                break;
            }
        }
    }
    if (shown == 0) {
        say(Icon::Information, "Надо выбрать игрока из списка!");
        return false;
    }
    race_.PreviewG = shown;
    race_.PreviewMode = true;
    return true;
}

void Board::weaponManagerClosed()
{
    // Even after the race has ended under the manager: the next race must not start in preview.
    race_.PreviewMode = false;
}

} // namespace game
