// Estimates how many pictures a camera sends in a second.
#pragma once

#include <QList>

#include <chrono>
#include <optional>

namespace ipcam {

class FrameRate
{
public:
    /// Counts a picture that arrived at this time. The 21st and then every 50th bring a new estimate.
    std::optional<uint> count(std::chrono::milliseconds time);

private:
    QList<uint> _fpsValues;
    std::optional<std::chrono::milliseconds> _lastChrono;
    uint _imageCounter = 0;
};

} // namespace ipcam
