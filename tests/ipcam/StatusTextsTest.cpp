#include "ipcam/model/CamConnectionStatus.h"
#include "ipcam/utils/DataTransferMeasure.h"
#include "support/Fixture.h"

#include <QSignalSpy>

using namespace ipcam;

namespace {

using StatusTextsTest = test::Fixture;

TEST_F(StatusTextsTest, TheMeterAnnouncesTheRateOfEachPeriodUntilItIsReset)
{
    DataTransferMeasure meter;
    QStringList shown;
    QObject::connect(&meter, &DataTransferMeasure::volumeChanged,
                     [&] { shown.append(meter.bitrate() + ", " + meter.volume()); });

    for (const qint64 bytes : {1, 640, 383, 1, 0, 5 << 20}) {
        meter.setBytes(bytes);
        clock.advance(5s);
    }
    meter.reset();
    clock.advance(20s);

    EXPECT_EQ(shown, (QStringList{"1.60 bit/s, 1.00 B", "1024.00 bit/s, 641.00 B", "612.80 bit/s, 1024.00 B",
                                  "1.60 bit/s, 1.00 kB", "0.00 bit/s, 1.00 kB", "8.00 Mbit/s, 5.00 MB",
                                  "0.00 bit/s, 0.00 B"}));
}

TEST_F(StatusTextsTest, TheStatusCountsSearchesWithoutADisconnectBetween)
{
    CamConnectionStatus status;
    status.connecting();
    EXPECT_EQ(status.autoReconnectInfo(), "auto reconnect: 0");
    status.lanConnected("10.0.0.9");
    EXPECT_EQ(status.text(), "LAN: 10.0.0.9");
    status.connecting();
    status.connecting();
    EXPECT_EQ(status.text(), "connecting");
    EXPECT_EQ(status.autoReconnectInfo(), "auto reconnect: 2");
    status.relayConnected("10.0.0.7");

    const QSignalSpy changes(&status, &CamConnectionStatus::textChanged);
    status.disconnect();
    EXPECT_EQ(status.text(), "unknown: 10.0.0.7");
    EXPECT_EQ(status.autoReconnectInfo(), "auto reconnect: 0");
    EXPECT_TRUE(changes.isEmpty());
}

} // namespace
