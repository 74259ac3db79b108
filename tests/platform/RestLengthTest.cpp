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
    /// When the first and the last datagram that it found arrived.
    std::chrono::microseconds first;
    std::chrono::microseconds last;
    /// The rest that follows it, or 0 for watching.
    std::chrono::microseconds rest;
};

void expectRests(const std::vector<Read> &reads)
{
    RestLength length;
    const RestLength::Clock::time_point start{};
    for (const Read &read : reads) {
        SCOPED_TRACE(read.at.count());
        EXPECT_EQ(length.after({read.found, start + read.first, start + read.last}, start + read.at).value_or(0us),
                  read.rest);
    }
}

TEST(RestLengthTest, ABurstIsGatheredInShortRestsWhateverCameBefore)
{
    // A picture at once, and the next one on its heels; then a pause that ends empty.
    const std::vector<Read> bursts{{0us, 2, 0us, 5us, 200us},
                                   {200us, 21, 10us, 110us, 200us},
                                   {400us, 23, 250us, 360us, 200us},
                                   {600us, 0, 0us, 0us, 0us}};
    expectRests(bursts);
    // After a trickle has lengthened the rest, the first burst that a rest finds shortens it again.
    expectRests({{0us, 1, 0us, 0us, 200us},
                 {200us, 0, 0us, 0us, 0us},
                 {300us, 1, 300us, 300us, 400us},
                 {700us, 1, 600us, 600us, 800us},
                 {1500us, 23, 1400us, 1500us, 200us},
                 {1700us, 0, 0us, 0us, 0us},
                 // Long after the last rest ended.
                 {10000us, 1, 10000us, 10000us, 200us}});
}

/// A picture of 23 datagrams 300 µs apart, asked for at 0, whose first datagram wakes the watching socket.
std::vector<Read> firstTrickleThen(const std::vector<Read> &next)
{
    // A short rest ends empty just before the next datagram, and longer ones find more, while it still comes.
    std::vector<Read> reads{{0us, 1, 0us, 0us, 200us},           {200us, 0, 0us, 0us, 0us},
                            {300us, 1, 300us, 300us, 400us},     {700us, 1, 600us, 600us, 800us},
                            {1500us, 3, 900us, 1500us, 1600us},  {3100us, 5, 1800us, 3000us, 3200us},
                            {6300us, 11, 3300us, 6300us, 6400us}};
    reads.insert(reads.end(), next.begin(), next.end());
    return reads;
}

TEST(RestLengthTest, ATrickleThatPausesIsReadWholeInOneRestAsLongAsItLasted)
{
    // The rest finds the picture's last datagram long after it came, and the next picture is asked for then. The
    // stream lasted 6.3 ms as the socket saw it, so the next rest waits that long and two datagrams more. The next
    // picture lasts a little longer, so that rest ends just after its last datagram, as if it still came: the rest
    // after it is the longest, which outlasts that picture and the next. From then on each rest reads one picture
    // and ends two datagrams after it.
    expectRests(firstTrickleThen({{12700us, 1, 6600us, 6600us, 6900us},
                                  {19600us, 23, 12750us, 19350us, RestLength::LONGEST},
                                  {27600us, 23, 19650us, 26250us, RestLength::LONGEST},
                                  {35600us, 23, 27650us, 34250us, 7200us},
                                  {42800us, 23, 35650us, 42250us, 7200us}}));
}

TEST(RestLengthTest, ATrickleThatGoesOnLengthensTheRestNoFurtherThanTheLongest)
{
    expectRests(firstTrickleThen(
        {{12700us, 21, 6600us, 12600us, RestLength::LONGEST}, {20700us, 27, 12900us, 20700us, RestLength::LONGEST}}));
}

} // namespace
