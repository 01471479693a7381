#pragma once

#include <cstdint>
#include <deque>

namespace net {

// How many messages a joined machine may send in any second; one more closes its connection.
inline constexpr int kMaxMessagesPerSecond = 50;

// Counts a connection's messages over the last second.
class RateLimit {
  public:
    explicit RateLimit(int perSecond = kMaxMessagesPerSecond) : perSecond_(perSecond) {}

    // One more message at that time (milliseconds of a steady clock): false when it is one
    // too many for the last second.
    bool allow(int64_t nowMs)
    {
        while (!times_.empty() && nowMs - times_.front() >= 1000) {
            times_.pop_front();
        }
        if (static_cast<int>(times_.size()) >= perSecond_) {
            return false;
        }
        times_.push_back(nowMs);
        return true;
    }

  private:
    int perSecond_;
    std::deque<int64_t> times_; // at most perSecond_ of them
};

} // namespace net
