// The readers of outside bytes, each with what must hold whatever it is given.
#pragma once

#include "fuzz/Sandbox.h"

#include <span>

/// Ends the process, which is the one kind of failure that libFuzzer notices.
#define REQUIRE(...) ((__VA_ARGS__) ? void() : qFatal("%s:%d: does not hold: %s", __FILE__, __LINE__, #__VA_ARGS__))

namespace fuzz {

struct Target
{
    /// Answers whether the input got as far as a sound one does, so that a seed cannot go stale unnoticed.
    using Reader = bool(const QByteArray &input, Sandbox &sandbox);

    /// Also that of its folder of seeds.
    const char *name;
    Reader *reader;
    /// Most changes to an input are then made to its values, as changed bytes seldom leave JSON readable.
    bool takesJson = false;
    /// It leaves services or files behind, which must not reach the next input.
    bool leavesState = false;

    bool run(QByteArrayView input, Sandbox &sandbox) const;
};

std::span<const Target> targets();

/// An input that stands for several deliveries has a line of "~~" between them.
QByteArrayList deliveriesOf(const QByteArray &input);

Target::Reader adapterAnswer, adapterHello, adapterStatus, cameraDatagrams, cameraStream, cloudAccount, cloudCameras,
    cloudGateways, dnsMessages, gatewayAnswers, link, notifications, relayFrames, storedRecords;

} // namespace fuzz
