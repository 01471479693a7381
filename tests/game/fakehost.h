#pragma once

// A recording stand-in for the board window: answers boxes from a script, records every call,
// and can run code while a box is open, the way timers fire inside a modal box.

#include "game/host.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game::test {

struct Box {
    Icon icon = Icon::None;
    std::string text;
    Buttons buttons = Buttons::Ok;
    std::string title;
};

struct Draw {
    enum class Kind { Clear, Line, Circle, Picture };
    Kind kind = Kind::Clear;
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0; // line end points; circle centre in x1, y1
    int32_t radius = 0;
    Rgb color{};             // line colour or circle outline
    std::optional<Rgb> fill; // circles only
    Picture picture = Picture::Mine;
};

struct TimerCall {
    Timer timer;
    int intervalMs; // 0 for a stop
};

class FakeHost : public BoardHost {
  public:
    // Answers for the coming boxes, in order; when they run out an OK box gets Ok and a Yes/No
    // box gets No.
    std::deque<Answer> answers;

    std::vector<Box> boxes;
    std::vector<Draw> draws;
    std::vector<TimerCall> started;
    std::vector<TimerCall> stopped;
    int sounds = 0;
    int closes = 0;
    int refreshes = 0;
    int copies = 0;
    std::string clipboardError;    // what the next copies report
    std::function<void()> onClose; // runs when the board window is closed

    // Runs once, inside the first box whose text contains `part`.
    void duringBox(const std::string& part, std::function<void()> action)
    {
        hooks_.push_back(
            {[part](const Box& b, std::size_t) { return b.text.find(part) != std::string::npos; },
             std::move(action), false});
    }

    // Runs once, inside the box with this number (counted from 0 since the last clearLog).
    void duringBoxNumber(std::size_t n, std::function<void()> action)
    {
        hooks_.push_back(
            {[n](const Box&, std::size_t index) { return index == n; }, std::move(action), false});
    }

    void clearLog()
    {
        boxes.clear();
        draws.clear();
        started.clear();
        stopped.clear();
        sounds = 0;
        closes = 0;
        refreshes = 0;
        copies = 0;
        hooks_.clear();
        onClose = nullptr;
    }

    std::vector<Draw> lines() const { return ofKind(Draw::Kind::Line); }
    std::vector<Draw> circles() const { return ofKind(Draw::Kind::Circle); }

    bool wasStarted(Timer t) const
    {
        for (const TimerCall& c : started) {
            if (c.timer == t) {
                return true;
            }
        }
        return false;
    }

    Answer messageBox(Icon icon, const std::string& text, Buttons buttons,
                      const std::string& title) override
    {
        boxes.push_back({icon, text, buttons, title});
        const std::size_t index = boxes.size() - 1;
        // by index and by copy: an action may add hooks
        for (std::size_t i = 0; i < hooks_.size(); ++i) {
            if (!hooks_[i].fired && hooks_[i].matches(boxes[index], index)) {
                hooks_[i].fired = true;
                std::function<void()> action = hooks_[i].action;
                action();
            }
        }
        if (!answers.empty()) {
            const Answer a = answers.front();
            answers.pop_front();
            return a;
        }
        return buttons == Buttons::Ok ? Answer::Ok : Answer::No;
    }

    void clearSurface() override { draws.push_back(Draw{}); }

    void drawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Rgb color) override
    {
        Draw d;
        d.kind = Draw::Kind::Line;
        d.x1 = x1;
        d.y1 = y1;
        d.x2 = x2;
        d.y2 = y2;
        d.color = color;
        draws.push_back(d);
    }

    void drawCircle(int32_t x, int32_t y, int32_t radius, Rgb outline,
                    std::optional<Rgb> fill) override
    {
        Draw d;
        d.kind = Draw::Kind::Circle;
        d.x1 = x;
        d.y1 = y;
        d.radius = radius;
        d.color = outline;
        d.fill = fill;
        draws.push_back(d);
    }

    void paintPicture(Picture picture, int32_t x, int32_t y) override
    {
        Draw d;
        d.kind = Draw::Kind::Picture;
        d.picture = picture;
        d.x1 = x;
        d.y1 = y;
        draws.push_back(d);
    }

    void refresh() override { ++refreshes; }
    std::string copySurfaceToClipboard() override
    {
        ++copies;
        return clipboardError;
    }
    void playWinSound() override { ++sounds; }
    void startTimer(Timer timer, int intervalMs) override
    {
        started.push_back({timer, intervalMs});
    }
    void stopTimer(Timer timer) override { stopped.push_back({timer, 0}); }
    void closeBoardWindow() override
    {
        ++closes;
        if (onClose) {
            onClose();
        }
    }

  private:
    struct Hook {
        std::function<bool(const Box&, std::size_t)> matches;
        std::function<void()> action;
        bool fired;
    };

    std::vector<Draw> ofKind(Draw::Kind k) const
    {
        std::vector<Draw> out;
        for (const Draw& d : draws) {
            if (d.kind == k) {
                out.push_back(d);
            }
        }
        return out;
    }

    std::vector<Hook> hooks_;
};

} // namespace game::test
