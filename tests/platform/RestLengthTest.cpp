#include "platform/linux/RestLength.h"

#include <gtest/gtest.h>

#include <vector>

using namespace std::chrono_literals;
using platform::RestLength;

namespace {

struct Read
{
    /// When it happened, from the first read.
    std::chrono::microseconds at;
    int found;
    /// The rest that follows it, or 0 for watching.
    std::chrono::microseconds rest;
};

void expectRests(const std::vector<Read> &reads)
{
    RestLength length;
    const RestLength::Clock::time_point start{};
    for (const Read &read : reads) {
        SCOPED_TRACE(read.at.count());
        EXPECT_EQ(length.after(read.found, start + read.at).value_or(0us), read.rest);
    }
}

TEST(RestLengthTest, ABurstIsGatheredInShortRests)
{
    // A picture at once, and the next one on its heels; then a pause that ends empty.
    expectRests({{0us, 2, 200us}, {200us, 21, 200us}, {400us, 23, 200us}, {600us, 0, 0us}});
}

/// Datagrams 300 µs apart: a short rest ends empty just before the next one, and longer ones find one each.
std::vector<Read> trickleThen(const std::vector<Read> &next)
{
    std::vector<Read> reads{{0us, 1, 200us}, {200us, 0, 0us}, {300us, 1, 400us}, {700us, 1, 800us}};
    reads.insert(reads.end(), next.begin(), next.end());
    return reads;
}

TEST(RestLengthTest, ATrickleLengthensTheRestUntilEachWakeFindsSeveralButNoFurther)
{
    expectRests(trickleThen({{1500us, 3, 1600us}, {3100us, 5, 1600us}, {4700us, 3, 2000us}, {6700us, 3, 2000us}}));
}

TEST(RestLengthTest, ABurstAfterATrickleShortensTheRestAgainAndAPauseStartsAnew)
{
    expectRests(trickleThen({{1500us, 30, 400us},
                             {1900us, 30, 200us},
                             {2100us, 30, 200us},
                             {2300us, 1, 400us},
                             {2700us, 0, 0us},
                             // Long after the last rest ended.
                             {10000us, 1, 200us}}));
}

} // namespace
