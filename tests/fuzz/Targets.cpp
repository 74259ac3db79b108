/*
 * Ties the name of a target to its reader and runs it on one input. Both the fuzzer and the seeds
 * test go through run(), which also clears up after the reader, so that inputs do not affect one
 * another.
 */
#include "fuzz/Targets.h"

namespace fuzz {

std::span<const Target> targets()
{
    static constexpr Target ALL[] = {
        {.name = "amf3", .reader = storedRecords},
        {.name = "camera", .reader = cameraDatagrams, .leavesState = true},
        {.name = "cloud_account", .reader = cloudAccount, .takesJson = true, .leavesState = true},
        {.name = "cloud_cameras", .reader = cloudCameras, .takesJson = true, .leavesState = true},
        {.name = "cloud_gateways", .reader = cloudGateways, .takesJson = true, .leavesState = true},
        {.name = "discovery", .reader = adapterHello},
        {.name = "dns", .reader = dnsMessages, .leavesState = true},
        {.name = "gateway", .reader = gatewayAnswers, .takesJson = true, .leavesState = true},
        {.name = "inbox", .reader = notifications, .takesJson = true},
        {.name = "link", .reader = link},
        {.name = "relay", .reader = relayFrames},
        {.name = "status", .reader = adapterStatus},
        {.name = "stream", .reader = cameraStream},
        {.name = "zhci", .reader = adapterAnswer, .takesJson = true},
    };
    return ALL;
}

bool Target::run(QByteArrayView input, Sandbox &sandbox) const
{
    const bool understood = reader(input.toByteArray(), sandbox);
    // A restart ends the singletons and clears the storage. Otherwise only objects given to
    // deleteLater() need to go, as they would pile up from input to input.
    if (leavesState)
        sandbox.restart();
    else
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return understood;
}

QByteArrayList deliveriesOf(const QByteArray &input)
{
    constexpr QByteArrayView SEPARATOR = "\n~~\n";
    QByteArrayList deliveries;
    qsizetype start = 0;
    // The separator includes both line breaks, so two of them cannot share one: "a\n~~\n~~\nb"
    // gives "a" and "~~\nb". The rest is appended even if empty, so an empty input is one empty
    // delivery.
    for (qsizetype end = 0; (end = input.indexOf(SEPARATOR, start)) >= 0; start = end + SEPARATOR.size())
        deliveries.append(input.sliced(start, end - start));
    return deliveries << input.sliced(start);
}

} // namespace fuzz
