/*
 * Checks which log categories are written, by setting a level and filters on a LogTarget and
 * asking Qt's categories what is enabled.
 */
#include "common/utils/LogTarget.h"

#include "support/Fixture.h"

#include <QLoggingCategory>

namespace {

// The second name has an X where this one has a dot, which shows whether a filter takes its dot
// literally.
Q_LOGGING_CATEGORY(ours, "de.zumrak.common.utils.Example")
Q_LOGGING_CATEGORY(lookalike, "de.zumrakXcommon.Other")
Q_LOGGING_CATEGORY(toolkit, "qt.example")

using LogTargetTest = test::Fixture;

TEST_F(LogTargetTest, TheLevelDecidesWhatIsWritten)
{
    log.allow("Example");
    common::LogTarget target;
    qCWarning(ours) << "hidden";
    qCCritical(ours) << "shown";
    EXPECT_THAT(log.lines().join(u'\n').toStdString(),
                testing::MatchesRegex("[0-9:.]+ ERROR - de.zumrak.common.utils.Example - shown"));
    EXPECT_FALSE(toolkit().isWarningEnabled());

    // Blanks around the level and small letters do no harm. The toolkit's categories stop at
    // warnings even now.
    target.setLevel(" debug ");
    EXPECT_TRUE(ours().isDebugEnabled());
    EXPECT_TRUE(toolkit().isWarningEnabled());
    EXPECT_FALSE(toolkit().isDebugEnabled());

    target.setLevel("Warning");
    EXPECT_FALSE(ours().isWarningEnabled());
}

TEST_F(LogTargetTest, FiltersSilenceEveryOtherLogger)
{
    common::LogTarget target;
    // The list is split at commas, a lone bracket must not break the matching, and a filter may
    // match in the middle of a name.
    target.setFilters("(, zumrak.common");
    target.setLevel("INFO");
    EXPECT_TRUE(ours().isInfoEnabled());
    EXPECT_FALSE(lookalike().isCriticalEnabled());

    // Blank filters let every category through again.
    target.setFilters("  ");
    EXPECT_TRUE(lookalike().isInfoEnabled());
}

} // namespace
