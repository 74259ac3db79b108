#include "ipcam/model/DevParameters.h"

#include "support/Printers.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

namespace {

using P = ipcam::DevParameters;

QByteArray bytesOf(const P &parameters)
{
    return QByteArray::fromHex(parameters.toHexString());
}

TEST(DevParametersTest, EachSetterChangesOnlyItsOwnBits)
{
    const struct
    {
        void (*change)(P &);
        qsizetype offset;
        quint8 fromClear;
        quint8 fromSet;
    } cases[] = {
        {[](P &p) { p.setResolution(P::Resolution::R640x480); }, 45, 0x80, 0xBF},
        {[](P &p) { p.setResolution(P::Resolution::R320x240); }, 45, 0x40, 0x7F},
        {[](P &p) { p.setResolution(P::Resolution::R160x120); }, 45, 0x00, 0x3F},
        {[](P &p) { p.setEnvironment(P::Environment::Outdoor); }, 45, 0x20, 0xFF},
        {[](P &p) { p.setFrequency(P::Frequency::Hz50); }, 45, 0x00, 0xEF},
        {[](P &p) { p.setLightNight(true); }, 45, 0x08, 0xFF},
        {[](P &p) { p.setInfraRedMode(P::InfraRedMode::Automatic); }, 41, 0x00, 0xDF},
        {[](P &p) { p.setInfraRedMode(P::InfraRedMode::On); }, 41, 0xA0, 0xFF},
        {[](P &p) { p.setInfraRedMode(P::InfraRedMode::Off); }, 41, 0x20, 0x7F},
        {[](P &p) { p.setLEDOff(false); }, 41, 0x00, 0xBF},
        {[](P &p) { p.setMirror(true); }, 42, 0x40, 0xFF},
        {[](P &p) { p.setFlip(false); }, 42, 0x00, 0x7F},
        {[](P &p) { p.setQuality(P::Quality::Lowest); }, 43, 0xE0, 0xE0},
        {[](P &p) { p.setQuality(P::Quality::Higher); }, 43, 0x39, 0x39},
        {[](P &p) { p.setQuality(P::Quality(7)); }, 43, 0x59, 0x59},
    };
    for (const auto &row : cases) {
        for (const char fill : {'\x00', '\xFF'}) {
            QByteArray expected(P::SIZE, fill);
            P parameters(expected);
            row.change(parameters);
            expected[row.offset] = char(fill ? row.fromSet : row.fromClear);
            EXPECT_EQ(bytesOf(parameters), expected) << "row " << &row - cases;
        }
    }
}

TEST(DevParametersTest, OddBytesReadAsTheFallbacksAndARefusedValueChangesNothing)
{
    const QByteArray block(P::SIZE, '\xFF');
    P parameters(block);
    EXPECT_EQ(parameters.resolution(), P::Resolution::R160x120);
    EXPECT_EQ(parameters.quality(), P::Quality::Highest);
    EXPECT_EQ(parameters.infraRedMode(), P::InfraRedMode::On);
    EXPECT_THROW(parameters.setResolution(P::Resolution(3)), std::invalid_argument);
    EXPECT_EQ(bytesOf(parameters), block);
    EXPECT_THROW(P(block.left(510)), std::invalid_argument);

    const QSignalSpy changes(&parameters, &P::qualityChanged);
    parameters.setQuality(P::Quality::Highest);
    parameters.setQuality(P::Quality::Low);
    EXPECT_EQ(changes.size(), 1);
}

TEST(DevParametersTest, ThePasswordStaysInsideItsFieldAndLeavesNoTrace)
{
    P parameters(QByteArray(P::SIZE, '.'));
    parameters.setUserPassword("more than sixteen bytes");
    EXPECT_EQ(bytesOf(parameters).mid(302, 18), ".more than sixtee.");
    parameters.setUserPassword("sesame");
    EXPECT_EQ(bytesOf(parameters).mid(303, 17), "sesame" + QByteArray(10, '\0') + '.');
    EXPECT_EQ(parameters.userPassword(), "sesame");
}

TEST(DevParametersTest, TheLogTextNamesTheFieldsWithoutThePassword)
{
    QByteArray block(P::SIZE, '\0');
    std::iota(block.begin(), block.begin() + 47, 0);
    block.replace(230, 19, "025A10C0...FFEE1234");
    P parameters(block);
    parameters.setUserPassword("sesame");

    EXPECT_EQ(parameters.device_id(), "025A10C0FFEE1234");
    EXPECT_EQ(parameters.toString(),
              "src_mac=00:01:02:03:04:05&http_port=1543&ip_cam=8.9.10.11&gateway=12.13.14.15&subnet_mask=16.17.18.19"
              "&dns1=20.21.22.23&dns2=24.25.26.27&reserveip=28.29.30.31&reserveds=8225&qos_dscp=22&regtimer=35&cnfd=24"
              "&udp_port=9510&fpsctl=27&fpsctl2=28&cnfc=2a&cmpRatio=2b&stroffset=2c&cnfa=2d&cnfb=2e"
              "&resolution=160*120&environment=Outdoor&quality=highest");
}

} // namespace
