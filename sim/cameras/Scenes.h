// What the simulated cameras look at. Something moves in each scene, so a frozen picture is noticed at a glance.
#pragma once

class QPainter;

namespace sim {

/// Paints 640 by 480 points as they are after so many seconds.
using Scene = void (*)(QPainter &painter, double seconds);

namespace scenes {

/// A long-case clock swings its pendulum, and a cat walks by.
void hall(QPainter &painter, double seconds);
/// Clouds drift over a tree and a fence, and a ball bounces.
void garden(QPainter &painter, double seconds);
/// Snow falls on a hut in the mountains.
void mountains(QPainter &painter, double seconds);
/// A sailing boat passes a lighthouse.
void harbour(QPainter &painter, double seconds);
/// A tram runs along a row of houses.
void town(QPainter &painter, double seconds);

} // namespace scenes
} // namespace sim
