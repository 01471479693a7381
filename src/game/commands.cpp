// The board's menu commands: clear the traces, copy the board, close the race.
#include "board.h"
#include "texts.h"

namespace game {

void Board::mnuItemClear_Click()
{
    if (closed_) {
        return;
    }
    // The board as it was stays on the clipboard; a failure here is not worth a word.
    (void)host_.copySurfaceToClipboard();
    Setka();
    for (int16_t i = 1; i <= race_.NumGamers; ++i) {
        GamerStart(i);
    }
}

void Board::mnuItemCopyToBuf_Click()
{
    if (closed_) {
        return;
    }
    const std::string error = host_.copySurfaceToClipboard();
    if (!error.empty()) {
        say(Icon::Critical,
            std::string("Ошибка при копировании поля в буффер обмена!") + kCrLf2 + error);
    }
}

void Board::mnuItemExit_Click()
{
    if (closed_) {
        return;
    }
    const Answer a = host_.messageBox(Icon::Question, "Выйти из Гонки?", Buttons::YesNo, {});
    if (a == Answer::Yes && !closed_) {
        close();
    }
}

} // namespace game
