// The replace-and-shuffle table that the cameras and the application share, and the decoding of a login challenge.
#pragma once

#include <QByteArray>

#include <array>
#include <optional>

namespace ipcam {

/// The file that the setting camera.table names, or else the embedded table.
QByteArray RnSTableBinaryFile();

struct RnS_Node
{
    quint8 ReplaceVector = 0;
    /// Which of the challenge's 32 nibbles to take.
    quint8 NewPosition = 0;
};

class RnS_EnD
{
public:
    static constexpr qsizetype CHALLENGE_SIZE = 16;

    /// Replaces the table by 8 rows, each of 8 bytes of packed replacements and 16 positions. A source that is shorter
    /// leaves no table. One that fails the self-check, which runs only for the debug log, is used all the same.
    void loadRnSTable(QByteArrayView source);

    /// The 8 bytes hidden in the challenge; nothing without a table, for a short challenge, or where the table has no
    /// entry for it.
    std::optional<QByteArray> RnS_Decrypt(QByteArrayView challenge) const;

private:
    using Row = std::array<RnS_Node, 16>;
    using Table = std::array<Row, 8>;

    static int check(const Table &table);

    std::optional<Table> _table;
};

} // namespace ipcam
