#include "ipcam/model/DevParameters.h"

#include "ipcam/utils/WireText.h"

#include <QMetaEnum>

#include <algorithm>

namespace ipcam {
namespace {

using Resolution = DevParameters::Resolution;
using Quality = DevParameters::Quality;
using Environment = DevParameters::Environment;
using Frequency = DevParameters::Frequency;
using InfraRedMode = DevParameters::InfraRedMode;

/// One value of a setting: it holds when the masked bits of its byte are these.
template <typename T>
struct Choice
{
    T value;
    const char *text;
    quint8 mask;
    quint8 bits;
};

// A byte that matches no row reads as the last.
constexpr Choice<Resolution> RESOLUTIONS[] = {
    {Resolution::R640x480, "640*480", 0xC0, 0x80},
    {Resolution::R320x240, "320*240", 0xC0, 0x40},
    {Resolution::R160x120, "160*120", 0xC0, 0x00},
};
constexpr Choice<Quality> QUALITIES[] = {
    {Quality::Lowest, "lowest", 0xFF, 0xE0},   {Quality::Low, "low", 0xFF, 0x89},
    {Quality::Middle, "middle", 0xFF, 0x59},   {Quality::Higher, "higher", 0xFF, 0x39},
    {Quality::Highest, "highest", 0xFF, 0x29},
};
constexpr Choice<Environment> ENVIRONMENTS[] = {
    {Environment::Outdoor, "Outdoor", 0x20, 0x20},
    {Environment::Indoor, "Indoor", 0x20, 0x00},
};
constexpr Choice<Frequency> FREQUENCIES[] = {
    {Frequency::Hz60, "60Hz", 0x10, 0x10},
    {Frequency::Hz50, "50Hz", 0x10, 0x00},
};
constexpr Choice<InfraRedMode> INFRARED_MODES[] = {
    {InfraRedMode::Automatic, "Automatic", 0x20, 0x00},
    {InfraRedMode::On, "ON", 0xA0, 0xA0},
    {InfraRedMode::Off, "OFF", 0xA0, 0x20},
};

template <typename T, size_t N>
T read(const Choice<T> (&choices)[N], quint8 byte)
{
    const auto matches = [&](const Choice<T> &choice) { return (byte & choice.mask) == choice.bits; };
    return std::find_if(choices, choices + N - 1, matches)->value;
}

template <typename T, size_t N>
const Choice<T> &choiceOf(const Choice<T> (&choices)[N], T value)
{
    const auto *choice = std::ranges::find(choices, value, &Choice<T>::value);
    if (choice == std::end(choices)) {
        const QString message = QString("Setting wrong %1: %2.").arg(QMetaEnum::fromType<T>().name()).arg(int(value));
        throw std::invalid_argument(message.toStdString());
    }
    return *choice;
}

template <typename T, size_t N>
quint8 written(const Choice<T> (&choices)[N], T value, quint8 byte)
{
    const Choice<T> &choice = choiceOf(choices, value);
    return quint8((byte & ~choice.mask) | choice.bits);
}

} // namespace

DevParameters::DevParameters(QByteArray block) : _block(std::move(block))
{
    if (_block.isEmpty())
        throw std::invalid_argument("DevParameters body cannot be null.");
    if (_block.size() != SIZE)
        throw std::invalid_argument("DevParameters body has the wrong size.");
}

QString DevParameters::text(Resolution value)
{
    return choiceOf(RESOLUTIONS, value).text;
}

QString DevParameters::text(Quality value)
{
    return choiceOf(QUALITIES, value).text;
}

QString DevParameters::text(Environment value)
{
    return choiceOf(ENVIRONMENTS, value).text;
}

QString DevParameters::text(Frequency value)
{
    return choiceOf(FREQUENCIES, value).text;
}

QString DevParameters::text(InfraRedMode value)
{
    return choiceOf(INFRARED_MODES, value).text;
}

QString DevParameters::src_mac() const
{
    return macText(field(0, 6));
}

QString DevParameters::device_id() const
{
    return fieldText(field(230, 8)) + fieldText(field(241, 8));
}

QString DevParameters::address(qsizetype offset) const
{
    return addressText(field(offset, 4));
}

Resolution DevParameters::resolution() const
{
    return read(RESOLUTIONS, cnfa());
}

void DevParameters::setResolution(Resolution value)
{
    setCnfa(written(RESOLUTIONS, value, cnfa()));
}

Quality DevParameters::quality() const
{
    return read(QUALITIES, cmpRatio());
}

void DevParameters::setQuality(Quality value)
{
    const Quality before = quality();
    const bool isKnown = value >= Quality::Lowest && value <= Quality::Highest;
    setCmpRatio(choiceOf(QUALITIES, isKnown ? value : Quality::Middle).bits);
    if (quality() != before)
        emit qualityChanged();
}

Environment DevParameters::environment() const
{
    return read(ENVIRONMENTS, cnfa());
}

void DevParameters::setEnvironment(Environment value)
{
    setCnfa(written(ENVIRONMENTS, value, cnfa()));
}

Frequency DevParameters::frequency() const
{
    return read(FREQUENCIES, cnfa());
}

void DevParameters::setFrequency(Frequency value)
{
    setCnfa(written(FREQUENCIES, value, cnfa()));
}

InfraRedMode DevParameters::infraRedMode() const
{
    return read(INFRARED_MODES, cnfe());
}

void DevParameters::setInfraRedMode(InfraRedMode value)
{
    setCnfe(written(INFRARED_MODES, value, cnfe()));
}

QString DevParameters::userPassword() const
{
    return fieldText(field(CONFIG_AUTH_BASE, MAX_PASSWORD_SIZE));
}

void DevParameters::setUserPassword(const QString &password)
{
    _block.replace(CONFIG_AUTH_BASE, MAX_PASSWORD_SIZE, password.toUtf8().leftJustified(MAX_PASSWORD_SIZE, '\0', true));
}

QString DevParameters::toString() const
{
    const auto decimal = [](int value) { return QString::number(value); };
    return QStringList{
        "src_mac=" + src_mac(),
        "http_port=" + decimal(http_port()),
        "ip_cam=" + ip_cam(),
        "gateway=" + gateway(),
        "subnet_mask=" + subnet_mask(),
        "dns1=" + dns1(),
        "dns2=" + dns2(),
        "reserveip=" + reserveip(),
        "reserveds=" + decimal(reserveds()),
        "qos_dscp=" + hexToString(qos_dscp()),
        "regtimer=" + decimal(regtimer()),
        "cnfd=" + hexToString(cnfd()),
        "udp_port=" + decimal(udp_port()),
        "fpsctl=" + hexToString(fpsctl()),
        "fpsctl2=" + hexToString(fpsctl2()),
        "cnfc=" + hexToString(cnfc()),
        "cmpRatio=" + hexToString(cmpRatio()),
        "stroffset=" + hexToString(stroffset()),
        "cnfa=" + hexToString(cnfa()),
        "cnfb=" + hexToString(cnfb()),
        "resolution=" + text(resolution()),
        "environment=" + text(environment()),
        "quality=" + text(quality()),
    }
        .join(u'&');
}

} // namespace ipcam
