// A simulated camera in a process of its own, so that its work does not count as ours.
#pragma once

#include <QProcess>
#include <QTemporaryFile>

#include <chrono>
#include <vector>

namespace bench {

/// It goes round 30 pictures of 640 by 480, one for each request but no faster than the interval, and waits the
/// spacing after each of a picture's datagrams.
class CameraProcess
{
public:
    static constexpr auto ADDRESS = "127.0.0.30";
    static constexpr quint16 PORT = 20030;
    static constexpr auto MAC = "025A10CA0001";
    static constexpr auto PASSWORD = "FASTTESTLOOPCAMS";

    /// Returns once the camera listens.
    explicit CameraProcess(std::chrono::milliseconds interval = {}, std::chrono::microseconds spacing = {});
    ~CameraProcess();

    /// When the last datagram of each picture that it has sent went out, on the steady clock that this machine's
    /// processes share; a microsecond or two early, since the time is written down first.
    std::vector<std::chrono::steady_clock::time_point> lastDatagramTimes() const;

private:
    QTemporaryFile _times;
    QProcess _process;
};

} // namespace bench
