// A datagram of the cameras' protocol, as the simulated cameras and their servers see it.
#pragma once

#include <QByteArray>

#include <optional>

namespace sim {

struct Packet
{
    enum Type : quint8 {
        PunchRequest = 2,
        Punch = 4,
        PunchFailed = 5,
        PunchAddress = 6,
        FrameHeader = 32,
        FirstChunk = 33,
        MiddleChunk = 34,
        LastChunk = 35,
        Challenge = 38,
        ChallengeAnswer = 39,
        LoginAccepted = 40,
        LoginRefused = 41,
        Command = 42,
        FrameQuery = 44,
        Parameters = 47,
        Saved = 48,
        MasterRequest = 98,
        MasterAnswer = 99,
        RelayRequest = 100,
        RelayConfirmation = 101,
        RelayAddress = 102,
    };

    /// Nothing unless the header is as the application must write it.
    static std::optional<Packet> parse(const QByteArray &datagram);
    QByteArray toBytes() const;

    Type type;
    QByteArray body;
    quint32 frame = 0;
    quint32 offset = 0;
};

/// A text in a field of fixed width.
inline QByteArray padded(const QByteArray &text, qsizetype width)
{
    return text.leftJustified(width, '\0', true);
}

} // namespace sim
