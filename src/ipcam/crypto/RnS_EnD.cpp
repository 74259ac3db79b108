#include "ipcam/crypto/RnS_EnD.h"

#include "platform/ByteReader.h"
#include "platform/Settings.h"

#include <QFile>
#include <QLoggingCategory>

#include <algorithm>
#include <bitset>
#include <numeric>

namespace ipcam {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.ipcam.RnS_EnD")

constexpr size_t NIBBLE_COUNT = 2 * RnS_EnD::CHALLENGE_SIZE;

quint8 nibble(QByteArrayView bytes, size_t position)
{
    const auto byte = quint8(bytes[qsizetype(position / 2)]);
    return position % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

} // namespace

QByteArray RnSTableBinaryFile()
{
    const QString path = platform::Settings::getInstance()->text("camera.table");
    QFile file(path.isEmpty() ? ":/camera/RnSTable.bin" : path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void RnS_EnD::loadRnSTable(QByteArrayView source)
{
    _table.reset();
    Table table;
    platform::ByteReader reader(source);
    for (Row &row : table) {
        const QByteArrayView replacements = reader.bytes(8);
        const QByteArrayView positions = reader.bytes(16);
        if (!reader.ok()) {
            qCCritical(lc) << "The RnSTable is too short.";
            return;
        }
        for (size_t i = 0; i < row.size(); ++i)
            row[i] = {nibble(replacements, i), quint8(positions[qsizetype(i)])};
    }
    _table = table;
    if (lc().isDebugEnabled()) {
        const int result = check(table);
        qCDebug(lc, "RnSTable imported. Check=%d", result);
    }
}

// A replacement is a nibble, so it cannot be out of range.
int RnS_EnD::check(const Table &table)
{
    for (size_t line = 0; line < table.size(); ++line) {
        std::bitset<256> replacements;
        std::bitset<256> positions;
        for (const RnS_Node &node : table[line]) {
            replacements.set(node.ReplaceVector);
            positions.set(node.NewPosition);
        }
        const auto violation = [line](int result, const char *what) {
            qCCritical(lc, "Line %zu %s", line, what);
            return result;
        };
        if (replacements.count() != table[line].size())
            return violation(-2, "R vector duplicated!");
        if ((positions >> NIBBLE_COUNT).any())
            return violation(-3, "S vector error!");
        if (positions.count() != table[line].size())
            return violation(-4, "S Vector duplicated!");
    }
    return 0;
}

std::optional<QByteArray> RnS_EnD::RnS_Decrypt(QByteArrayView challenge) const
{
    if (!_table || challenge.size() < CHALLENGE_SIZE)
        return std::nullopt;
    const uint sum = std::accumulate(challenge.begin(), challenge.begin() + CHALLENGE_SIZE, 0U,
                                     [](uint total, char byte) { return total + quint8(byte); });
    const Row &row = (*_table)[sum % _table->size()];

    QByteArray digits;
    for (const RnS_Node &node : row) {
        if (node.NewPosition >= NIBBLE_COUNT)
            return std::nullopt;
        const auto *match = std::ranges::find(row, nibble(challenge, node.NewPosition), &RnS_Node::ReplaceVector);
        if (match == row.end())
            return std::nullopt;
        digits += QByteArray::number(int(match - row.begin()), 16);
    }
    return QByteArray::fromHex(digits);
}

} // namespace ipcam
