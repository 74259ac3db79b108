/*
 * Checks with two dependent singletons that they end in reverse order of creation and can be
 * created anew.
 */
#include "platform/Singleton.h"

#include <gmock/gmock.h>

namespace {

std::string endings;

struct Low : platform::Singleton<Low>
{
    ~Low() { endings += "low "; }
    int value = 0;
};

struct High : platform::Singleton<High>
{
    // Creates Low while High is still being constructed, so Low is complete first and has to end
    // last.
    High() { Low::getInstance()->value = 1; }
    ~High() { endings += "high "; }
};

TEST(SingletonTest, EndsUsersBeforeWhatTheyUseAndStartsAfresh)
{
    High::getInstance();
    EXPECT_THROW(Low::install(std::make_unique<Low>()), std::logic_error);
    endings.clear();

    platform::endSingletons();

    EXPECT_EQ(endings, "high low ");
    EXPECT_EQ(Low::existingInstance(), nullptr);
    EXPECT_EQ(Low::getInstance()->value, 0);
    platform::endSingletons();
}

} // namespace
