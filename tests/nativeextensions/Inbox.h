// Collects what the UDP service reports.
#pragma once

#include "nativeextensions/udp/UDP.h"

namespace test {

struct Inbox : QObject
{
    // With this as the context, both connections end with the inbox, although the UDP instance may
    // live on.
    Inbox()
    {
        using namespace nativeextensions;
        connect(udp, &UDP::data, this, [this](const SocketDataEvent &event) {
            events.append(event);
            payloads.append(event.data);
        });
        connect(udp, &UDP::udpError, this,
                [this](const UDPErrorEvent &error) { errors.append(error.code + ": " + error.message); });
    }

    // Set before the constructor's body runs, which already connects to it.
    nativeextensions::UDP *udp = nativeextensions::UDP::getInstance();
    QList<nativeextensions::SocketDataEvent> events;
    // The data of events in the same order, kept apart so that a test can compare plain bytes.
    QByteArrayList payloads;
    QStringList errors;
};

} // namespace test
