/*
 * Paints a numbered picture of a scene, encodes it as JPEG and keeps the latest hundred. shoot()
 * advances the counter, which sets both the caption and the moment in the scene, so movement
 * depends on pictures taken and not on a clock.
 */
#include "sim/cameras/Lens.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace sim {
namespace {

constexpr qsizetype MAX_KEPT = 100;

// The simulator runs without a window system, and so without fonts. A glyph is five rows of three dots, an octal digit
// for each row.
constexpr char ALPHABET[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int GLYPHS[] = {075557, 026227, 071747, 071717, 055711, 074717, 074757, 071122, 075757,
                          075717, 025755, 065656, 034443, 065556, 074647, 074644, 034553, 055755,
                          072227, 011152, 055655, 044447, 057755, 065555, 025552, 065644, 025563,
                          065655, 034216, 072222, 055557, 055552, 055775, 055255, 055222, 071247};

void drawCaption(QPainter &painter, const QString &text)
{
    // The painter is left scaled and shifted, so the caption has to be drawn last.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.translate(16, 428);
    painter.scale(4, 4);
    painter.fillRect(0, 0, int(text.size()) * 4 + 3, 9, QColor(0, 0, 0, 140));
    for (int column = 0; column < text.size(); ++column) {
        // A character outside the alphabet, such as the space, gives -1 and leaves a gap.
        const qsizetype index = QLatin1String(ALPHABET).indexOf(text[column].toUpper());
        for (int dot = 0; index >= 0 && dot < 15; ++dot) {
            // Bit 14 is the top left dot. The "1", 026227, has the rows 010, 110, 010, 010, 111.
            if (GLYPHS[index] >> (14 - dot) & 1)
                painter.fillRect(2 + column * 4 + dot % 3, 2 + dot / 3, 1, 1, Qt::white);
        }
    }
}

} // namespace

QByteArray Lens::shoot(const Settings &settings)
{
    ++_count;
    // Replaying ignores the settings, and with nothing kept yet one picture is still painted.
    if (_replaying && !_taken.isEmpty())
        return _taken[_count % _taken.size()];
    if (_taken.size() == MAX_KEPT)
        _taken.removeFirst();
    return _taken.emplaceBack(paint(settings));
}

QByteArray Lens::paint(const Settings &settings) const
{
    const QString caption = QString("%1 %2").arg(_caption).arg(_count, 5, 10, QChar(u'0'));
    // The pixels start undefined, so a scene must cover the whole area.
    QImage image(settings.size, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.scale(image.width() / 640.0, image.height() / 480.0);
        _scene(painter, _count / 15.0);
        drawCaption(painter, caption);
    }
    // This turns the caption too, while the text stored below stays readable. The painter must
    // have ended before.
    image.mirror(settings.mirrored, settings.flipped);
    if (settings.infrared)
        image.convertTo(QImage::Format_Grayscale8);
    image.setText("Description", caption);

    QBuffer jpeg;
    image.save(&jpeg, "JPEG", settings.quality);
    return jpeg.data();
}

} // namespace sim
