// Takes the pictures of a simulated camera: a moving scene, with the camera's name and the picture's number in a
// corner.
#pragma once

#include "sim/cameras/Scenes.h"

#include <QList>
#include <QSize>
#include <QString>

namespace sim {

class Lens
{
public:
    struct Settings
    {
        QSize size{640, 480};
        /// As for JPEG, 0 to 100.
        int quality = 70;
        bool mirrored = false;
        bool flipped = false;
        /// The picture is grey.
        bool infrared = false;
    };

    Lens(QString caption, Scene scene) : _caption(std::move(caption)), _scene(scene) { }

    /// The next JPEG. No two are alike, and QImage::text("Description") of each is the caption and its number.
    QByteArray shoot(const Settings &settings);
    /// Goes round the pictures taken lately instead of painting new ones, which takes no time.
    void replay() { _replaying = true; }

    int count() const { return _count; }
    /// The last hundred, the newest last.
    const QList<QByteArray> &taken() const { return _taken; }

private:
    QByteArray paint(const Settings &settings) const;

    QString _caption;
    Scene _scene;
    int _count = 0;
    QList<QByteArray> _taken;
    bool _replaying = false;
};

} // namespace sim
