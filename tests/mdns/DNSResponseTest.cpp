/*
 * Checks how a DNS message in bytes becomes typed records, and where reading stops when the bytes
 * are cut or wrong. Sample builds one valid message whose names point into each other and notes
 * where each record ends. The first test reads it whole, the second cuts it at each length, and
 * the others add damage of their own. The common rule is that records read before the damage are
 * kept.
 */
#include "mdns/DNSResponse.h"

#include "Messages.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

using namespace mdns;
using namespace test::dns;
using Type = DNSResourceRecord::Type;

namespace {

/// One record of each kind, with compressed names, and where each of them ends.
struct Sample
{
    Sample()
    {
        // Pointers are byte offsets, so the order and length of the parts matter. The header takes
        // 12 bytes, so the question's name starts at 12 and its last label, local, at 23. The
        // first answer starts at 34 and its data at 46, which makes pointer(46) the name
        // Hall._http._tcp.local and pointer(34) a pointer to another pointer.
        for (const QByteArray &part : {
                 name("_http._tcp.local") + QByteArray::fromHex("000C8001"),
                 record(pointer(12), 12, labels("Hall") + pointer(12)),
                 record(pointer(46), 33, QByteArray::fromHex("000100020050") + labels("box") + pointer(23)),
                 record(pointer(46), 16, labels("path=/a=b.flag..k=1.k=.K=3")),
                 record(pointer(46), 47, {}),
                 record(name("alias"), 5, name("x")),
                 record(pointer(34), 1, QByteArray::fromHex("C0A80114"), 0x8001, 0xFFFFFFFF),
             }) {
            bytes += part;
            ends.append(bytes.size());
        }
    }

    // The counts have to match the seven parts: one question, three answers, one authority and two
    // additional records. The header is in place before the constructor adds to it, so the ends
    // include its length.
    QByteArray bytes = header(1, 3, 1, 2);
    QList<qsizetype> ends;
};

} // namespace

TEST(DNSResponse, ReadsEveryKindOfRecordIntoItsSection)
{
    const DNSResponse message = DNSResponse::parse(Sample().bytes);

    EXPECT_EQ(message.transactionID, 7);
    ASSERT_EQ(message.allResourceRecords().size(), 7);
    EXPECT_EQ(message.questions[0].type, Type::Question);
    EXPECT_EQ(message.questions[0].name, "_http._tcp.local");
    EXPECT_EQ(message.questions[0].classType, 0x8001);

    EXPECT_EQ(std::get<QString>(message.answers[0].data), "Hall._http._tcp.local");
    EXPECT_EQ(message.answers[1].name, "Hall._http._tcp.local");
    EXPECT_EQ(std::get<DNSResourceRecord::Service>(message.answers[1].data),
              (DNSResourceRecord::Service{1, 2, 80, "box.local"}));
    // An entry is split at its first equals sign only. Without one it has no value, which differs
    // from the empty value of "k=". The later k replaces the earlier one, while K is a key of its
    // own.
    EXPECT_EQ(std::get<DNSResourceRecord::Attributes>(message.answers[2].data),
              (DNSResourceRecord::Attributes{
                  {"path", "/a=b"}, {"flag", std::nullopt}, {"", std::nullopt}, {"k", ""}, {"K", "3"}}));

    EXPECT_EQ(message.authorities[0].type, Type::Unsupported);
    EXPECT_EQ(std::get<QByteArray>(message.authorities[0].data), "");

    EXPECT_EQ(message.additionals[0].type, Type::CNAME);
    // The data of this kind is left undecoded: the length byte still stands before the x.
    EXPECT_TRUE(std::get<QString>(message.additionals[0].data).startsWith("\x01x"));
    const DNSResourceRecord &address = message.additionals[1];
    EXPECT_EQ(address.name, "_http._tcp.local") << "a pointer to a pointer";
    EXPECT_EQ(std::get<QString>(address.data), "192.168.1.20");
    EXPECT_EQ(address.classType, 32769);
    // The time to live is read as signed, so 0xFFFFFFFF becomes -1, while the class 0x8001 above
    // stays positive.
    EXPECT_EQ(address.ttl, -1);
}

TEST(DNSResponse, ACutMessageYieldsTheRecordsThatAreWhole)
{
    const Sample sample;
    for (qsizetype length = 0; length < sample.bytes.size(); ++length) {
        // The question ends at byte 34, so lengths up to 33 give no record and 34 gives the first.
        const auto whole = std::ranges::count_if(sample.ends, [length](qsizetype end) { return end <= length; });
        EXPECT_EQ(DNSResponse::parse(sample.bytes.first(length)).allResourceRecords().size(), whole) << length;
    }
}

TEST(DNSResponse, ADamagedNameOrAFalseCountEndsTheMessage)
{
    const QByteArray start = header(0, 0xFFFF, 0xFFFF, 0xFFFF) + a("10.0.0.1");
    // The damaged record is appended exactly here, so a pointer to this offset leads back to its
    // own name.
    const auto here = quint16(start.size());
    const std::pair<const char *, QByteArray> names[] = {
        {"points at itself", pointer(here)},
        {"loops through a label", labels("again") + pointer(here)},
        {"points outside", pointer(0x3FFF)},
        {"too long", name(QByteArray("abcdefg.").repeated(40) + 'x')},
    };
    EXPECT_EQ(DNSResponse::parse(start).allResourceRecords().size(), 1);
    for (const auto &[fault, owner] : names) {
        // The intact record at the end must stay unread, since a damaged name leaves no reliable
        // place to go on from. Only the record in start counts.
        const QByteArray message = start + record(owner, 1, "abcd") + a("10.0.0.2");
        EXPECT_EQ(DNSResponse::parse(message).allResourceRecords().size(), 1) << fault;
    }
}

TEST(DNSResponse, AnAddressTakesFourBytesWhateverItsLengthSays)
{
    const DNSResponse message =
        DNSResponse::parse(answers({record(name("h"), 1, {}) + "\x0A\x01\x02\x03", a("10.0.0.2")}));
    ASSERT_EQ(message.answers.size(), 2);
    EXPECT_EQ(std::get<QString>(message.answers[0].data), "10.1.2.3");
}
