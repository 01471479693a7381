#include "boxes.h"

namespace game {

void Boxes::Awaiter::await_suspend(std::coroutine_handle<> rule)
{
    const int id = boxes.nextId_++;
    boxes.waiting_[id] = {rule, &answer};
    boxes.open_(id, box);
}

bool Boxes::answer(int id, Answer answer)
{
    const auto it = waiting_.find(id);
    if (it == waiting_.end()) {
        return false;
    }
    const Waiting w = it->second;
    waiting_.erase(it);
    *w.answer = answer;
    w.rule.resume();
    return true;
}

std::optional<int> Boxes::top() const
{
    if (waiting_.empty()) {
        return std::nullopt;
    }
    return waiting_.rbegin()->first;
}

} // namespace game
