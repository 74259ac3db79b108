#include "ipcam/messages/CamAnswers.h"

#include "ipcam/model/DevParameters.h"
#include "ipcam/utils/WireText.h"
#include "platform/ByteReader.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace ipcam {
namespace {

QByteArrayView before(QByteArrayView text, QByteArrayView end)
{
    const qsizetype position = text.indexOf(end);
    return position < 0 ? text : text.first(position);
}

std::optional<QByteArrayView> after(QByteArrayView text, QByteArrayView start)
{
    const qsizetype position = text.indexOf(start);
    return position < 0 ? std::nullopt : std::optional(text.sliced(position + start.size()));
}

quint32 leadingNumber(QByteArrayView text)
{
    quint32 number = 0;
    std::from_chars(text.begin(), text.end(), number);
    return number;
}

} // namespace

QString P2PIPCam_AESSTR::toString() const
{
    return "P2PIPCam_AESSTR : " + dumpByteArray(body());
}

bool P2PIPCam_IMGINF::readBody()
{
    if (body().isEmpty())
        return true;

    std::array<QByteArrayView, 5> lines;
    std::optional<QByteArrayView> rest = before(body(), QByteArrayView("\0", 1));
    for (QByteArrayView &line : lines) {
        if (!rest)
            return false;
        line = before(*rest, "\n");
        rest = after(*rest, "\n");
    }

    // The two halves of the device id pose as a user name and a password.
    const auto size = after(lines[4], "pksize=");
    const auto firstHalf = after(lines[4], "username=");
    const auto secondHalf = after(lines[4], "userpwd=");
    if (!size || !firstHalf || !secondHalf)
        return false;
    contentLength = leadingNumber(after(lines[2], " ").value_or(QByteArrayView()));
    pksize = leadingNumber(*size);
    cam_username = QString::fromUtf8(before(*firstHalf, "&")) + QString::fromUtf8(before(*secondHalf, "  "));
    return true;
}

QString P2PIPCam_IMGINF::toString() const
{
    return QString("MSG_IMGINF  contentLenght=%1 pksize=%2 pktotal=%3 cam_username=%4")
        .arg(contentLength)
        .arg(pksize)
        .arg(pktotal())
        .arg(cam_username);
}

bool P2PIPCam_PARAM::readBody()
{
    if (body().isEmpty())
        return true;

    constexpr qsizetype PREAMBLE_SIZE = 71;
    platform::ByteReader reader(body());
    reader.skip(PREAMBLE_SIZE);
    const QByteArrayView digits = reader.bytes(2 * DevParameters::SIZE);
    reader.skip(2);
    // The block is written back whole, so a guess at one byte would end up in the camera.
    if (!reader.ok() || !std::ranges::all_of(digits, [](uchar digit) { return std::isxdigit(digit) != 0; }))
        return false;
    devParameters = std::make_shared<DevParameters>(QByteArray::fromHex(digits.toByteArray()));
    return true;
}

QString P2PIPCam_PARAM::toString() const
{
    return "P2PIPCam_PARAM " + (devParameters ? devParameters->toString() : QString());
}

} // namespace ipcam
