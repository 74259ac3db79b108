/*
 * Holds the camera's side of the protocol: its id, the login challenge and the splitting of
 * pictures into datagrams. challengeFor hides a secret that the client must recover and encrypt
 * with the password, and provesPassword decrypts the reply to compare. The rows and constants are
 * shared knowledge with the client, so a change on one side alone breaks logins or pictures.
 */
#include "sim/cameras/Firmware.h"

#include "sim/cameras/Packet.h"

#include <QList>

#include <openssl/evp.h>

#include <memory>
#include <numeric>

namespace sim::firmware {
namespace {

constexpr char FILL = 0x5A;
constexpr char MASK[] = "\x3C\x96\xA5\x5A";
constexpr qsizetype CHUNK_SIZE = 900;

/// A digit of the secret is replaced by the digit at that index, and put at its position among the challenge's 32.
constexpr struct
{
    const char *replacements;
    int positions[16];
} ROWS[] = {
    {"5abc1648e0d7329f", {26, 28, 31, 22, 14, 0, 13, 20, 18, 3, 2, 17, 5, 21, 15, 19}},
    {"49132dfc076ea58b", {2, 25, 13, 21, 8, 20, 18, 23, 6, 30, 4, 16, 15, 1, 28, 19}},
    {"947e823c1a06bf5d", {0, 30, 6, 12, 23, 19, 4, 15, 29, 20, 31, 9, 25, 14, 13, 24}},
    {"671db0349c58e2af", {26, 5, 19, 3, 9, 10, 14, 21, 16, 29, 1, 17, 11, 23, 25, 8}},
    {"35e69f0d1b42a87c", {16, 5, 20, 15, 13, 1, 17, 31, 26, 29, 11, 8, 19, 9, 27, 0}},
    {"51e04c36928ab7df", {16, 9, 4, 23, 31, 30, 21, 24, 29, 19, 22, 17, 7, 14, 1, 13}},
    {"d43f589761c0bea2", {11, 19, 6, 3, 1, 17, 16, 25, 22, 26, 0, 27, 5, 28, 9, 20}},
    {"1ed27b465f8c09a3", {22, 2, 0, 20, 16, 4, 3, 30, 18, 13, 24, 5, 14, 26, 31, 10}},
};

const uchar *bytesOf(const QByteArray &bytes)
{
    return reinterpret_cast<const uchar *>(bytes.constData());
}

} // namespace

QString deviceIdOf(const QString &mac)
{
    // For the short input "02" the check goes 7, 336, 6827, and 6827 + 1009 = 7836 is 1E9C, so the
    // result is "02C9E1". The remainder stays below 9973, which always fits four hex digits.
    int check = 7;
    for (const char character : mac.toLatin1())
        check = check * character % 9973;
    QString digits = QString::asprintf("%04X", (check + 1009) % 9973);
    std::reverse(digits.begin(), digits.end());
    return mac + digits;
}

QByteArray challengeFor(const QByteArray &secret, QRandomGenerator &dice)
{
    const QByteArray secretDigits = secret.toHex();
    // The sum of the bytes must name the row, so the dice are thrown until it does.
    for (;;) {
        const int row = dice.bounded(8);
        // The top bit is set so that the number always has 16 hex digits. Without it a leading
        // zero would shorten the text, and the positions up to 31 would not all exist.
        QByteArray digits = QByteArray::number(dice.generate64() | 1ULL << 63, 16).repeated(2);
        // With row 0 and a first secret digit of 1, the replacement is "a", written at digit 26.
        for (int i = 0; i < 16; ++i)
            digits[ROWS[row].positions[i]] = ROWS[row].replacements[secretDigits.mid(i, 1).toInt(nullptr, 16)];
        const QByteArray challenge = QByteArray::fromHex(digits);
        if (std::accumulate(bytesOf(challenge), bytesOf(challenge) + 16, 0) % 8 == row)
            return challenge;
    }
}

bool provesPassword(const QByteArray &answer, const QByteArray &secret, const QByteArray &password)
{
    const QByteArray key = password.leftJustified(16, FILL);
    const std::shared_ptr<EVP_CIPHER_CTX> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    uchar plain[32];
    int size = 0;
    // The length is checked first because the decryption reads 16 bytes. Padding is off, as
    // OpenSSL would otherwise hold back the only block and report no output.
    return answer.size() == 16 && EVP_DecryptInit(cipher.get(), EVP_aes_128_ecb(), bytesOf(key), nullptr)
           && EVP_CIPHER_CTX_set_padding(cipher.get(), 0)
           && EVP_DecryptUpdate(cipher.get(), plain, &size, bytesOf(answer), 16)
           && QByteArrayView(plain, size) == secret.leftJustified(16, FILL);
}

QList<QByteArray> frameOf(const QByteArray &jpeg, quint32 frameId, const QString &deviceId)
{
    const QByteArray header = QString("HTTP/1.0 200 OK\r\nContent-Type: image/jpeg\r\nContent-Length: %1\r\n"
                                      "Cache-Control: no-cache\r\nPragma: pksize=%2 username=%3&userpwd=%4  \r\n\r\n")
                                  .arg(jpeg.size())
                                  .arg(CHUNK_SIZE)
                                  .arg(deviceId.left(8), deviceId.mid(8))
                                  .toLatin1();
    QList<QByteArray> datagrams{Packet{Packet::FrameHeader, header, frameId}.toBytes()};
    for (qsizetype position = 0; position < jpeg.size(); position += CHUNK_SIZE) {
        const bool isLast = position + CHUNK_SIZE >= jpeg.size();
        // A picture of 2000 bytes goes out as 900, 900 and 200: first, middle, last. One of up to
        // 900 bytes is a last chunk only, and an empty one leaves just the header.
        const Packet::Type type = isLast ? Packet::LastChunk : position == 0 ? Packet::FirstChunk : Packet::MiddleChunk;
        QByteArray chunk = jpeg.mid(position, CHUNK_SIZE);
        for (qsizetype i = 0; type != Packet::MiddleChunk && i < chunk.size(); ++i)
            chunk[i] = char(chunk[i] ^ MASK[i % 4]);
        // Offsets count from the start of the header text, so the first chunk begins at the
        // header's length.
        datagrams.append(Packet{type, chunk, frameId, quint32(header.size() + position)}.toBytes());
    }
    return datagrams;
}

} // namespace sim::firmware
