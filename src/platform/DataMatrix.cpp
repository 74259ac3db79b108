#include "platform/DataMatrix.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QThread>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

namespace platform {
namespace {

/// Far beyond what a camera makes of a label, and well below what would strain the memory.
constexpr qint64 MAX_FILE_BYTES = 64 << 20;
/// Enough for a code that fills a twentieth of the photo's width, and it bounds the time that the search takes.
constexpr int MAX_SIDE = 3000;
/// The sides of the parts that are searched are the photo's, divided by these.
constexpr int DIVISIONS[] = {1, 2, 4, 8};

std::optional<QString> decode(const QImage &grey, const QRect &part)
{
    const ZXing::ImageView view(grey.constScanLine(part.top()) + part.left(), part.width(), part.height(),
                                ZXing::ImageFormat::Lum, int(grey.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(
        view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::DataMatrix).setTryHarder(true).setTryRotate(true));
    return result.isValid() ? std::optional(QString::fromStdString(result.text())) : std::nullopt;
}

QImage loadGrey(const QString &path)
{
    // The file is read whole before it is decoded: Qt's picture decoders share one lock while they look at what
    // they are given, so a pipe or a slow disk would hold the whole application. Only a plain file of a photo's size
    // is read at all.
    QFile file(path);
    if (!QFileInfo(file).isFile() || file.size() > MAX_FILE_BYTES || !file.open(QIODevice::ReadOnly))
        return {};
    QBuffer content;
    content.setData(file.read(MAX_FILE_BYTES));
    QImageReader reader(&content);
    if (const QSize size = reader.size(); std::max(size.width(), size.height()) > MAX_SIDE)
        reader.setScaledSize(size.scaled(MAX_SIDE, MAX_SIDE, Qt::KeepAspectRatio));
    return reader.read().convertToFormat(QImage::Format_Grayscale8);
}

} // namespace

// The decoder looks for the code from the middle of what it is given, so it gets ever smaller, overlapping parts.
std::optional<QString> readDataMatrix(const QString &picturePath)
{
    const QImage grey = loadGrey(picturePath);
    for (const int division : DIVISIONS) {
        const QSize size(grey.width() / division, grey.height() / division);
        const int steps = 3 * division - 2;
        for (int i = 0; i < steps * steps && !size.isEmpty(); ++i) {
            if (QThread::currentThread()->isInterruptionRequested())
                return std::nullopt;
            const QPoint corner(i % steps * size.width() / 3, i / steps * size.height() / 3);
            if (auto text = decode(grey, QRect(corner, size) & grey.rect()))
                return text;
        }
    }
    return std::nullopt;
}

} // namespace platform
