/*
 * Keeps each waiting rule in a map under a rising id, so the highest id still there is the box on
 * top and a backward walk lists newest first.
 */
#include "boxes.h"

namespace game {

void Boxes::Awaiter::await_suspend(std::coroutine_handle<> rule)
{
    const int id = boxes.nextId_++;
    // Entered before open_ runs, so the id can already be looked up from there.
    boxes.waiting_[id] = {rule, &answer, box};
    boxes.open_(id, box);
}

bool Boxes::answer(int id, Answer answer)
{
    const auto it = waiting_.find(id);
    if (it == waiting_.end()) {
        return false;
    }
    const std::coroutine_handle<> rule = it->second.rule;
    Answer* const answered = it->second.answer;
    // The entry goes before the rule resumes: the rule may ask its next box inside resume(), and a
    // repeated answer to this id finds nothing.
    waiting_.erase(it);
    *answered = answer;
    rule.resume();
    return true;
}

const Box* Boxes::find(int id) const
{
    const auto it = waiting_.find(id);
    return it == waiting_.end() ? nullptr : &it->second.box;
}

std::vector<int> Boxes::openFor(int player) const
{
    std::vector<int> ids;
    for (auto it = waiting_.rbegin(); it != waiting_.rend(); ++it) {
        if (it->second.box.player == player) {
            ids.push_back(it->first);
        }
    }
    return ids;
}

std::optional<int> Boxes::top() const
{
    if (waiting_.empty()) {
        return std::nullopt;
    }
    return waiting_.rbegin()->first;
}

} // namespace game
