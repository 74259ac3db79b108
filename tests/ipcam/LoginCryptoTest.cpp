#include "ipcam/crypto/AES_EnDe.h"
#include "ipcam/crypto/RnS_EnD.h"
#include "support/Fixture.h"

using namespace ipcam;

namespace {

using LoginCryptoTest = test::Fixture;

QByteArray hex(const char *digits)
{
    return QByteArray::fromHex(digits);
}

/// Row 3 takes the last 16 nibbles backwards and lowers each by one; the others pass the first 16 through.
QByteArray plainTable()
{
    const QByteArray through = hex("0123456789abcdef 000102030405060708090a0b0c0d0e0f");
    return through.repeated(3) + hex("123456789abcdef0 1f1e1d1c1b1a19181716151413121110") + through.repeated(4);
}

TEST_F(LoginCryptoTest, TheSumOfTheChallengeChoosesTheRowThatDecodesIt)
{
    RnS_EnD table;
    EXPECT_EQ(table.RnS_Decrypt(QByteArray(16, '\0')), std::nullopt);

    table.loadRnSTable(plainTable());
    EXPECT_EQ(log.count("RnSTable imported. Check=0"), 1);
    EXPECT_EQ(table.RnS_Decrypt(hex("f800000000000010 1020304050607080 03")), hex("f800000000000010"));
    EXPECT_EQ(table.RnS_Decrypt(hex("fb00000000000010 1020304050607080")), hex("f7f6f5f4f3f2f1f0"));
    EXPECT_EQ(table.RnS_Decrypt(QByteArray(15, '\0')), std::nullopt);
}

TEST_F(LoginCryptoTest, ABrokenTableIsReportedAndNeverReadsOutsideTheChallenge)
{
    const struct
    {
        qsizetype offset;
        char byte;
        const char *complaint;
        const char *result;
        bool decodes;
    } cases[] = {
        {0, '\x11', "Line 0 R vector duplicated!", "Check=-2", false},
        {8, '\xFF', "Line 0 S vector error!", "Check=-3", false},
        {32, '\x01', "Line 1 S Vector duplicated!", "Check=-4", true},
    };
    RnS_EnD table;
    for (const auto &row : cases) {
        log.expect(row.complaint);
        log.expect(row.result);
        table.loadRnSTable(plainTable().replace(row.offset, 1, QByteArray(1, row.byte)));
        EXPECT_EQ(table.RnS_Decrypt(QByteArray(16, '\0')).has_value(), row.decodes);
    }

    log.expect("too short");
    table.loadRnSTable(plainTable().chopped(1));
    EXPECT_EQ(table.RnS_Decrypt(QByteArray(16, '\0')), std::nullopt);
}

TEST_F(LoginCryptoTest, TheSettingReplacesTheEmbeddedTable)
{
    EXPECT_EQ(RnSTableBinaryFile().size(), 192);
    test::writeFile(homeFolder().filePath("table.bin"), plainTable());
    set("camera.table", homeFolder().filePath("table.bin"));
    EXPECT_EQ(RnSTableBinaryFile(), plainTable());
}

// The first known answers of NIST's "VarTxt" series: a key of zeros, and a block with only its first bit set.
TEST_F(LoginCryptoTest, EncryptsAsTheStandardSays)
{
    const AES_EnDe cipher('\0');
    const QByteArray input = hex("8000000000000000 ffff");
    const QByteArray key(1, '\0');
    QByteArray output;
    for (const int bits : {128, 192, 256})
        EXPECT_EQ(cipher.AES_Encrypt(bits, input, key, output), 16);
    EXPECT_EQ(cipher.AES_Encrypt(64, input, key, output), AES_EnDe::AES_ER_WRONG_NUM_ROUNDS);
    EXPECT_EQ(cipher.AES_Encrypt(128, input, {}, output), AES_EnDe::AES_ER_INVALID_PARAMETER);
    EXPECT_EQ(output, hex("3ad78e726c1ec02b7ebfe92b23d9ec34 6cd02513e8d4dc986b4afe087a60bd0c"
                          "ddc6bf790c15760d8d9aeb6f9a75fd4e"));
}

TEST_F(LoginCryptoTest, ThePasswordIsFilledOrCutToSixteenBytes)
{
    const auto answer = [](const QString &password) { return AES_EnDe('Z').loginAnswer("8 bytes!", password); };
    EXPECT_EQ(answer("abc"), answer("abcZZZZZZZZZZZZZ"));
    EXPECT_EQ(answer(""), answer("ZZZZZZZZZZZZZZZZ and more"));
    EXPECT_NE(answer("abc"), answer(""));
}

} // namespace
