/*
 * Draws five moving scenes on an area of 640 by 480 units, whatever the real size of the picture.
 * Each scene is a function of the seconds alone, without stored state or chance, so equal times
 * give equal pictures. Later shapes cover earlier ones, so the order of the calls decides what is
 * in front. The shapes set only a brush and rely on the caller to have switched the pen off.
 */
#include "sim/cameras/Scenes.h"

#include <QPainter>

#include <cmath>

namespace sim::scenes {
namespace {

/// The few shapes that the scenes are made of.
struct Canvas
{
    void backdrop(double top, double bottom, QRgb from, QRgb to) const
    {
        QLinearGradient gradient(0, top, 0, bottom);
        gradient.setStops({{0, QColor(from)}, {1, QColor(to)}});
        painter.fillRect(QRectF(0, top, 640, bottom - top), gradient);
    }

    void box(QRgb colour, const QRectF &rect, double radius = 0) const
    {
        // QColor ignores the alpha of a QRgb, so colours written with six digits come out opaque.
        painter.setBrush(QColor(colour));
        painter.drawRoundedRect(rect, radius, radius);
    }

    void disc(QRgb colour, const QPointF &centre, double radius) const
    {
        painter.setBrush(QColor(colour));
        painter.drawEllipse(centre, radius, radius);
    }

    void shape(QRgb colour, std::initializer_list<QPointF> corners) const
    {
        painter.setBrush(QColor(colour));
        painter.drawPolygon(corners.begin(), int(corners.size()));
    }

    void cloud(const QPointF &at) const
    {
        box(0xFFFFFF, {at.x() - 55, at.y(), 120, 30}, 15);
        disc(0xFFFFFF, at + QPointF(-12, 2), 26);
        disc(0xFFFFFF, at + QPointF(24, 6), 19);
    }

    /// Draws with the origin moved, and turned by so many degrees.
    template <typename Draw>
    void placed(const QPointF &origin, double degrees, Draw draw) const
    {
        // Saving and restoring keeps the shift and the turn from reaching later shapes. Calls can
        // be nested, as the legs in hall() are.
        painter.save();
        painter.translate(origin);
        painter.rotate(degrees);
        draw();
        painter.restore();
    }

    QPainter &painter;
};

/// The place of something that leaves on the right and comes back on the left.
double crossing(double start, double distance)
{
    // The result runs from -150 up to 790, which leaves 150 units on either side for a shape to
    // vanish completely before it jumps. From a start of 280 the jump comes after 510 units. A
    // negative sum would break the range, because fmod keeps the sign.
    return std::fmod(start + 150 + distance, 940) - 150;
}

} // namespace

void hall(QPainter &painter, double seconds)
{
    const Canvas c{painter};
    c.backdrop(0, 360, 0xF4EBDD, 0xDDCFB8);
    c.backdrop(360, 480, 0x9A6B43, 0xC08F60);
    c.box(0xFFFFFF, {0, 346, 640, 14});
    c.box(0xFFFFFF, {60, 90, 150, 270});
    c.box(0x2F6F73, {70, 100, 130, 260});
    c.box(0xCDE8F0, {90, 120, 90, 80}, 4);
    c.disc(0xE3B341, {186, 240}, 6);
    c.box(0x5C4127, {265, 120, 130, 96});
    c.box(0xBFDCEB, {273, 128, 114, 80});
    c.shape(0x5E8C61, {{273, 208}, {312, 152}, {338, 184}, {356, 166}, {387, 208}});
    c.box(0xA8433A, {150, 405, 340, 52}, 26);

    c.box(0x5C4127, {470, 80, 96, 290}, 12);
    c.box(0x33230F, {484, 176, 68, 170}, 6);
    c.disc(0xFFFDF5, {518, 126}, 36);
    // The hands point up at 0 degrees and turn clockwise. The moving one goes 6 degrees a second,
    // once round in a minute, and the other stays at 300 degrees, the ten on a dial.
    for (const double degrees : {seconds * 6 + 120, 300.0})
        c.placed({518, 126}, degrees, [&] { c.box(0x16212B, {-2, -26, 4, 28}, 2); });
    c.placed({518, 180}, 8 * std::sin(seconds * 3), [&] {
        c.box(0xE3B341, {-2, 0, 4, 125});
        c.disc(0xE3B341, {0, 130}, 14);
    });

    constexpr QRgb FUR = 0x30343B;
    c.placed({crossing(280, seconds * 45), 385}, 0, [&] {
        // The leg's offset also shifts its phase, so the legs do not swing in step. Legs and tail
        // come before the body, which hides where they join.
        for (const int leg : {-32, -22, 18, 28})
            c.placed({double(leg), 10}, 16 * std::sin(seconds * 6 + leg), [&] { c.box(FUR, {-4, 0, 9, 34}, 4); });
        // The box hangs downwards, so about 150 degrees lifts it up and to the left, behind an
        // animal that walks to the right.
        c.placed({-38, -4}, 150 + 12 * std::sin(seconds * 2), [&] { c.box(FUR, {-3, 0, 7, 46}, 3); });
        c.box(FUR, {-42, -14, 82, 34}, 17);
        c.disc(FUR, {46, -16}, 17);
        c.shape(FUR, {{31, -22}, {33, -42}, {46, -29}, {59, -42}, {61, -22}});
        c.disc(0xB9E27A, {53, -18}, 3);
    });
}

void garden(QPainter &painter, double seconds)
{
    const Canvas c{painter};
    c.backdrop(0, 320, 0x62AEE8, 0xD9F0FB);
    c.disc(0xFFDD66, {545, 80}, 40);
    c.cloud({crossing(330, seconds * 14), 95});
    c.cloud({crossing(40, seconds * 9), 160});
    c.backdrop(320, 480, 0x86C05A, 0x4C8F3A);
    c.box(0xE9E2D2, {0, 285, 640, 10});
    for (double x = 6; x < 640; x += 32)
        c.shape(0xFBF7EE, {{x, 330}, {x, 264}, {x + 10, 252}, {x + 20, 264}, {x + 20, 330}});
    c.box(0x74502F, {138, 230, 28, 150}, 5);
    // Using the crown's x as a phase makes the three sway by 2 units at different moments.
    for (const QPointF &crown : {QPointF(105, 215), QPointF(200, 210), QPointF(152, 160)})
        c.disc(0x3B7F3E, crown + QPointF(2 * std::sin(seconds + crown.x()), 0), 62);
    for (const QPointF &apple : {QPointF(100, 225), QPointF(160, 150), QPointF(205, 215)})
        c.disc(0xD9452F, apple, 8);
    // The remainder scatters the heights between 420 and 464: flower 2 stands at 136, 420 + 58 %
    // 45 = 433.
    for (int flower = 0; flower < 12; ++flower)
        c.disc(flower % 2 ? 0xFFFFFF : 0xFFD447, {30.0 + flower * 53, 420.0 + flower * 29 % 45}, 6);
    // The absolute value turns the sine into bounces, from 385 on the ground up to 295.
    c.disc(0xE8582F, {crossing(400, seconds * 70), 385 - 90 * std::abs(std::sin(seconds * 3))}, 20);
}

void mountains(QPainter &painter, double seconds)
{
    const Canvas c{painter};
    c.backdrop(0, 360, 0x54719E, 0xF0CDB6);
    for (const QPointF &peak : {QPointF(470, 90), QPointF(170, 130)}) {
        c.placed(peak, 0, [&] {
            c.shape(peak.x() > 300 ? 0x6B7A96 : 0x55637F, {{0, 0}, {270, 270}, {-270, 270}});
            c.shape(0xFFFFFF, {{0, 0}, {66, 66}, {26, 52}, {0, 78}, {-28, 54}, {-66, 66}});
        });
    }
    // The snow starts above the foot of both mountains, at 360 and 400, and hides their straight
    // lower edges.
    c.backdrop(350, 480, 0xFFFFFF, 0xCFDDEE);
    for (const double x : {60, 120, 530, 590})
        c.shape(0x24503F, {{x, 270}, {x + 36, 390}, {x - 36, 390}});
    c.box(0x5A5A60, {366, 250, 20, 56});
    c.box(0x7B4B2A, {245, 320, 160, 90});
    c.shape(0x9E3B2E, {{225, 324}, {325, 252}, {425, 324}});
    c.box(0x452814, {268, 348, 34, 62});
    c.box(0xFFD873, {332, 346, 48, 34}, 3);
    for (int flake = 0; flake < 50; ++flake) {
        // Place and speed follow from the index: flake 3 is near x = 831 % 640 = 191, starts at y
        // = 117 and falls 33 units a second until it wraps to the top.
        const double x = flake * 277 % 640 + 10 * std::sin(seconds + flake);
        c.disc(0xFFFFFF, {x, std::fmod(flake * flake * 13 + seconds * (30 + flake % 20), 480)}, 2.5);
    }
}

void harbour(QPainter &painter, double seconds)
{
    const Canvas c{painter};
    c.backdrop(0, 290, 0x7FB7E0, 0xFCE7C8);
    c.cloud({crossing(200, seconds * 8), 110});
    c.backdrop(290, 480, 0x2F8AA8, 0x0E4A66);
    c.box(0x5F666D, {470, 272, 200, 36}, 16);
    c.shape(0xFFFFFF, {{538, 130}, {572, 130}, {584, 276}, {526, 276}});
    c.shape(0xC8392E, {{534, 180}, {576, 180}, {579, 220}, {531, 220}});
    // The lamp is lit during the first of every two seconds.
    c.box(std::fmod(seconds, 2) < 1 ? 0xFFE070 : 0x8A8F94, {541, 106, 28, 24});
    c.shape(0xC8392E, {{533, 106}, {555, 84}, {577, 106}});
    // Wave 4 lies around x = 692 % 620 = 72 at a height of 316 + 26 = 342, and drifts 14 units to
    // either side.
    for (int wave = 0; wave < 24; ++wave)
        c.box(0x7CC4D8, {wave * 173 % 620 + 14 * std::sin(seconds * 1.5 + wave), 316 + wave * 6.5, 44, 3}, 1.5);
    // The origin is the top of the hull, so mast and sails rock with it. The hull is drawn last,
    // over the foot of the mast.
    c.placed({crossing(250, seconds * 28), 370}, 4 * std::sin(seconds * 2), [&] {
        c.box(0x4A3524, {-2, -170, 5, 172});
        c.shape(0xFFFFFF, {{-6, -165}, {-6, -14}, {-84, -14}});
        c.shape(0xF2B84B, {{7, -145}, {72, -14}, {7, -14}});
        c.shape(0xA8322A, {{-92, 0}, {98, 0}, {66, 32}, {-72, 32}});
    });
}

void town(QPainter &painter, double seconds)
{
    constexpr QRgb FRONTS[] = {0xD98E73, 0xF0D79B, 0x8FB3A8, 0xC9A3B8, 0xE9E2D2};
    const Canvas c{painter};
    c.backdrop(0, 360, 0x8CC3EC, 0xEAF5FB);
    c.cloud({crossing(420, seconds * 10), 60});
    // Five houses of 128 units fill the width of 640, and each needs its entry in FRONTS.
    for (int house = 0; house < 5; ++house) {
        const double left = house * 128;
        // The tops come out at 150, 187, 174, 161 and 198. The lowest windows end 142 below the
        // top, at 340 for the last house, still above the street.
        const double top = 150 + house * 37 % 50;
        c.box(FRONTS[house], {left, top, 128, 360 - top});
        c.shape(0x7D4036, {{left, top}, {left + 64, top - 56}, {left + 128, top}});
        // The index gives three columns and three rows: window 5 is in column 2 and row 1, 88 from
        // the left and 64 below the top.
        for (int window = 0; window < 9; ++window)
            c.box(0x3E5568, {left + 18 + window % 3 * 35, top + 16 + std::floor(window / 3.0) * 48, 22, 30}, 2);
    }
    c.backdrop(360, 480, 0xA9ADB2, 0x70757C);
    c.box(0x3C4046, {0, 432, 640, 4});
    c.placed({crossing(260, seconds * 60), 420}, 0, [&] {
        // The wheels come first, so the body covers their upper halves.
        for (const double x : {-95, -65, 65, 95})
            c.disc(0x22262B, {x, 0}, 13);
        c.box(0xF2C230, {-135, -96, 270, 94}, 16);
        for (int window = 0; window < 5; ++window)
            c.box(0x27404F, {-120.0 + window * 50, -80, 40, 36}, 5);
    });
}

} // namespace sim::scenes
