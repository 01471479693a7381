// A joined machine may send 50 messages in any second, however they fall.
#include "net/ratelimit.h"

#include <gtest/gtest.h>

namespace {

TEST(RateLimit, FiftyInAnySecondAndNotOneMore)
{
    net::RateLimit limit;
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(limit.allow(1000 + i * 19)) << i; // the fiftieth at 1931 ms
    }
    EXPECT_FALSE(limit.allow(1999)) << "51 within a second";
    EXPECT_TRUE(limit.allow(2000)) << "the first has left the second";
    EXPECT_FALSE(limit.allow(2001));
    EXPECT_TRUE(limit.allow(2019));

    net::RateLimit steady;
    for (int i = 0; i < 500; ++i) {
        ASSERT_TRUE(steady.allow(i * 20)) << "fifty a second for ten seconds, message " << i;
    }
}

} // namespace
