/*
 * Checks the validators for IPv4 addresses and net masks, the conversion between masks and prefix
 * lengths, and a group that validates several form fields together. Validators return a list of
 * results, which codes() joins into one text; an empty text means valid, and the order and number
 * of failures are compared too.
 */
#include "domvari/model/NetworkUtils.h"
#include "domvari/validators/NetMaskValidator.h"
#include "domvari/validators/ValidatorGroup.h"
#include "support/Fixture.h"
#include "ui/forms/TextInput.h"

using namespace domvari;

namespace {

QString codes(const ui::ValidationResults &results)
{
    QStringList all;
    for (const ui::ValidationResult &result : results)
        all.append(result.errorCode);
    return all.join(u' ');
}

using ValidatorsTest = test::Fixture;

} // namespace

TEST_F(ValidatorsTest, AnAddressIsFourDecimalNumbersOfAHost)
{
    // The number of parts is checked first, then each part from the left. Empty parts are
    // collected, but an invalid value ends the search: ".300.1." reports the empty first part and
    // 300, not the empty last part. 4294967297 is 2^32 + 1 and would pass as 1 if it wrapped round
    // in 32 bits.
    const std::pair<QString, QString> cases[] = {
        {"1.0.0.0", ""},
        {"255.1.255.3", ""},
        {"00.1.2.3", ""},
        {"", "invalidLength"},
        {"1.2.3", "invalidLength"},
        {"1.2.3.4.5", "invalidLength"},
        {"...", "invalidEmpty invalidEmpty invalidEmpty invalidEmpty"},
        {".300.1.", "invalidEmpty invalidValue"},
        {"0.1.2.3", "invalidZero"},
        {"1.2.3.255", "invalidValue"},
        {"1.2.256.3", "invalidValue"},
        {"1.2.4294967297.3", "invalidValue"},
        {"a.b.c.d", "invalidValue"},
        {"-1.2.3.4", "invalidValue"},
        {"1.0x2.3.4", "invalidValue"},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(codes(NetIPValidator().validate(text)), expected) << text.toStdString();
    EXPECT_EQ(codes(NetIPValidator().validate(QVariant())), "") << "no text at all";
}

TEST_F(ValidatorsTest, AMaskIsAnAddressFromTheTable)
{
    const std::pair<QString, QString> cases[] = {
        {"255.255.255.0", ""},
        {"255.255.255.000", ""},
        {"255.255.255.1", "invalidMask"},
        {"0.0.0.0", "invalidZero invalidMask"},
        {"255.255.255.255", "invalidValue"},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(codes(NetMaskValidator().validate(text)), expected) << text.toStdString();
}

TEST_F(ValidatorsTest, MasksAndPrefixLengthsConvertBothWays)
{
    // For example, 23 is 16 + 7 bits: two full parts, then 254 for seven bits.
    const std::pair<QString, QString> rows[] = {
        {"1", "128.0.0.0"}, {"9", "255.128.0.0"}, {"23", "255.255.254.0"}, {"32", "255.255.255.255"}};
    for (const auto &[length, mask] : rows) {
        EXPECT_EQ(NetworkUtils::prefixLengthToNetmask(length), mask);
        EXPECT_EQ(NetworkUtils::netmaskV4ToPrefixLength(mask), length);
    }
    for (const char *length : {"0", "33", "024", ""})
        EXPECT_FALSE(NetworkUtils::prefixLengthToNetmask(length)) << length;
    // Each part is read as far as it makes a number: 0xFF gives 255 and 007xyz gives 7. The
    // address validator is stricter and refuses 0x2.
    EXPECT_EQ(NetworkUtils::trim(" 255.0xFF.007xyz.x"), "255.255.7.NaN");
}

TEST_F(ValidatorsTest, AGroupLetsEachEnabledMemberShowItsFirstFailure)
{
    ui::TextInput address, mask, skipped;
    address.setText(".300.1.1");
    mask.setText("255.0.255.0");
    auto *maskValidator = new NetMaskValidator(&mask);
    maskValidator->invalidMask = "No mask";
    auto *disabled = new NetIPValidator(&skipped);
    disabled->setEnabled(false);
    ValidatorGroup group;
    group.setValidators({new NetIPValidator(&address), disabled, maskValidator});

    // The skipped field is empty and would add invalidLength if its validator were enabled. The
    // address has two failures but shows only the first.
    EXPECT_EQ(codes(group.validate()), "invalidEmpty invalidValue invalidMask");
    EXPECT_EQ(address.errorString(), "One of the four numbers is missing.");
    EXPECT_EQ(mask.errorString(), "No mask");
    EXPECT_FALSE(skipped.hasError());
}
