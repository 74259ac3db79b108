/*
 * Logs in to the simulated camera over one UDP socket and then exchanges bare datagrams with it.
 * The constructor does the whole login and blocks at each answer, so a finished object can ask for
 * pictures at once. The camera must already be listening by then.
 */
#include "bench/support/BareClient.h"

#include "bench/support/CameraProcess.h"

#include "ipcam/crypto/AES_EnDe.h"
#include "ipcam/crypto/RnS_EnD.h"

#include "platform/Settings.h"

#include <arpa/inet.h>
#include <unistd.h>

using namespace ipcam;

namespace bench {

BareClient::BareClient() : _socket(socket(AF_INET, SOCK_DGRAM, 0))
{
    const sockaddr_in camera{AF_INET, htons(CameraProcess::PORT), {inet_addr(CameraProcess::ADDRESS)}};
    const timeval patience{.tv_sec = 10};
    // UDP may lose a datagram, so a recv that gets nothing returns after ten seconds instead of
    // blocking for good.
    setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    if (connect(_socket, reinterpret_cast<const sockaddr *>(&camera), sizeof camera) != 0)
        qFatal("no way to the camera");

    RnS_EnD table;
    table.loadRnSTable(RnSTableBinaryFile());
    const AES_EnDe cipher(char(platform::Settings::getInstance()->text("camera.fillByte").toUInt(nullptr, 16)));
    write(P2PIPCam_GET_2D05());
    const auto secret = table.RnS_Decrypt(read().sliced(P2PIPCamStructuredMsg::HEADER_LEN));
    write(P2PIPCam_AESREQ(cipher.loginAnswer(secret.value(), CameraProcess::PASSWORD)));
    // Takes the answer to the login off the socket, so that the first read() after a picture
    // request does not return it.
    read();
}

BareClient::~BareClient()
{
    close(_socket);
}

void BareClient::write(const P2PIPCamStructuredMsg &message) const
{
    send(_socket, message.command().data(), message.command().size(), 0);
}

QByteArrayView BareClient::read()
{
    const ssize_t size = recv(_socket, _buffer, sizeof _buffer, 0);
    // Callers may slice off the header unchecked, since a shorter datagram ends the program here.
    if (size < P2PIPCamStructuredMsg::HEADER_LEN)
        qFatal("the camera does not answer");
    return {_buffer, size};
}

} // namespace bench
