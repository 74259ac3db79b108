// The one AES block with which the application proves to a camera that it knows the password.
#pragma once

#include <QByteArray>

namespace ipcam {

class AES_EnDe
{
public:
    static constexpr int BLOCK_SIZE = 16;
    static constexpr int AES_ER_WRONG_NUM_ROUNDS = -1;
    static constexpr int AES_ER_INVALID_PARAMETER = -2;

    /// The fill byte pads the key and the block; it must be the one that the cameras use.
    explicit AES_EnDe(char fillByte) : _fillByte(fillByte) { }

    /// Encrypts the first 8 bytes of the input under a key of 128, 192 or 256 bits, and appends the block to the
    /// output. Gives BLOCK_SIZE or one of the errors.
    int AES_Encrypt(int keyBits, QByteArrayView input, QByteArrayView key, QByteArray &output) const;

    /// The answer to a decoded challenge; empty when the cipher fails.
    QByteArray loginAnswer(QByteArrayView decodedChallenge, const QString &password) const;

private:
    QByteArray fitted(QByteArrayView bytes, qsizetype size) const;

    char _fillByte;
};

} // namespace ipcam
