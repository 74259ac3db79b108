#include "fuzz/Targets.h"
#include "support/Fixture.h"

#include <iostream>

class Seeds : public testing::TestWithParam<fuzz::Target>
{ };

// The name of a seed that its reader must turn down begins with "bad-".
TEST_P(Seeds, BreakNothingAndStillReachDeep)
{
    const QDir folder = test::sourceFolder().filePath(QString("tests/fuzz/seeds/") + GetParam().name);
    const QStringList seeds = folder.entryList(QDir::Files);
    ASSERT_FALSE(seeds.isEmpty());

    fuzz::Sandbox sandbox;
    for (const QString &seed : seeds) {
        std::cerr << seed.toStdString() << '\n'; // beforehand, since a broken rule ends the process
        EXPECT_EQ(GetParam().run(test::readFile(folder.filePath(seed)), sandbox), !seed.startsWith("bad-"));
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Seeds, testing::ValuesIn(fuzz::targets().begin(), fuzz::targets().end()),
                         [](const auto &target) { return target.param.name; });
