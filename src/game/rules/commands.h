#pragma once

#include "context.h"

#include <optional>
#include <string>

// The board window's menu commands and its panel: clearing the traces, copying the board,
// closing the race, the roster's selection and the weapon window.
namespace game::rules {

// The board as it was goes to the clipboard first; then only the markers are left.
void clearTraces(Context& c);
// Copies the drawing to the clipboard. The failure the clipboard reports (nothing: it worked)
// is returned, so that the log keeps it.
std::optional<std::string> copyBoard(Context& c);
// After a copy that failed: the error box, and its text.
Task<> tellCopyFailed(Context& c, std::string failure);
Text copyFailedText(const std::string& failure);
// "З&акрыть": asks first.
Task<> confirmClose(Context& c);

void selectRosterRow(Context& c, std::optional<int> row);
// "Свойства игрока": the weapon window shows the selected row's player, or a box says to
// select one first.
Task<> previewSelected(Context& c);

} // namespace game::rules
