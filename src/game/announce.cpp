// Kill and win announcements, the roster, the taunts and the boxes that carry them.
#include "board.h"
#include "texts.h"

#include <charconv>

namespace game {

// False means the board was closed before the box or went while it was up; callers then stop.
bool Board::say(Icon icon, const std::string& text, const std::string& title)
{
    if (closed_) {
        return false;
    }
    host_.messageBox(icon, text, Buttons::Ok, title);
    return !closed_;
}

// A closed board answers No without a box. Unlike say(), a close during the box is not reported,
// so the caller has to check closed_.
Answer Board::ask(Icon icon, const std::string& text)
{
    if (closed_) {
        return Answer::No;
    }
    return host_.messageBox(icon, text, Buttons::YesNo, {});
}

bool Board::phraseBox(int16_t i)
{
    // The draw indexes Phrases directly, so it has to stay within the nine entries the constructor
    // sets.
    const int16_t n = GetRandomSchet(race_, random_);
    return say(Icon::None, race_.G[i].Name + race_.Phrases[n]);
}

void Board::Victory(int16_t num, int16_t i)
{
    (void)num; // the winner is whoever is left, which is not always the player credited
    // Cleared first because callers read MustExit afterwards to decide whether to go on; a stale
    // true would stop them.
    s_.MustExit = false;
    // A box that outlives the window ends the race as well: the caller must stop.
    if (!say(Icon::Exclamation, "Внимание! Забит игрок " + race_.G[i].Name + "!")) {
        s_.MustExit = true;
        return;
    }
    if (race_.ShowPhrases && !phraseBox(i)) {
        s_.MustExit = true;
        return;
    }
    // The caller has already cleared Alive for the killed player. With any result but 1, MustExit
    // stays false and the race goes on.
    if (Life(race_) != 1) {
        return;
    }
    int16_t w = 0;
    for (int16_t j = 1; j <= race_.NumGamers; ++j) {
        if (race_.G[j].Alive) {
            w = j;
            break;
        }
    }
    const std::string& name = race_.G[w].Name;
    s_.lblMes = "Поздравления игроку " + name;
    if (race_.SoundOn) {
        host_.playWinSound();
    }
    // The result can be ignored: MustExit is set either way, and close() does nothing on a closed
    // board.
    say(Icon::Exclamation, "Выиграл игрок : " + name);
    s_.MustExit = true;
    close();
}

namespace {
void appendNumber(std::string& out, int value)
{
    // Room for the longest 32-bit value, -2147483648, which takes 11 characters; to_chars adds no
    // terminator, so the end pointer bounds the append.
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}
} // namespace

void Board::UpdateG()
{
    // Runs after every move: the rows and the caption reuse their storage.
    std::vector<std::string>& rows = s_.GList;
    size_t count = 0;
    s_.cmdPreviewEnabled = false;
    for (int i = 1; i <= race_.NumGamers; ++i) {
        const TGamer& p = race_.G[i];
        // Skipping the dead makes row numbers differ from player numbers: if player 2 of 3 is
        // dead, row 1 is player 3.
        if (!p.Alive) {
            continue;
        }
        if (count == rows.size()) {
            rows.emplace_back();
        }
        std::string& row = rows[count++];
        row.assign(p.Name);
        row += " (";
        appendNumber(row, p.Lifes);
        row += ')';
    }
    // Drops rows left over from when more players were alive.
    rows.resize(count);
    const int alive = static_cast<int>(count);
    s_.caption.assign(kAppTitle);
    s_.caption += " - число играющих: ";
    appendNumber(s_.caption, alive);
    s_.caption += ", число погибших: ";
    appendNumber(s_.caption, race_.NumGamers - alive);
}

void Board::ShowMes(const std::string& mes)
{
    switch (GetRandomSchet(race_, random_)) {
    case 1:
        s_.lblMes = mes + " забивает на всех!";
        break;
    case 2:
        s_.lblMes = mes + " пошел мочить(ся)";
        break;
    case 3:
        s_.lblMes = mes + ", забей свина!";
        break;
    case 4:
        s_.lblMes = "Идет " + mes + "! Берегись!";
        break;
    case 5:
        s_.lblMes = "Куда прешь, " + mes + "?";
        break;
    case 6:
        s_.lblMes = mes + ", передай следующему чман!";
        break;
    case 7:
        s_.lblMes = "Осторожно! " + mes + " бросает горшки!";
        break;
    // Every draw outside 1 to 7 ends here, in the one line that does not use mes.
    default:
        s_.lblMes = "Хрымзич рядом....";
        break;
    }
}

} // namespace game
