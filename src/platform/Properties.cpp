/*
 * Cuts the text into trimmed lines and sorts each into an entry, a bad line or nothing; parsing
 * never stops at a bad line, so the caller has to look at badLines.
 */
#include "platform/Properties.h"

#include <QStringTokenizer>

namespace platform {
namespace {

QString unescaped(QStringView value)
{
    QString result;
    result.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A backslash before another character, or at the end, stays as it is: `a\tb` is
        // unchanged.
        if (value[i] == u'\\' && i + 1 < value.size() && (value[i + 1] == u'n' || value[i + 1] == u'\\'))
            result += value[++i] == u'n' ? u'\n' : u'\\';
        else
            result += value[i];
    }
    return result;
}

} // namespace

Properties Properties::parse(const QByteArray &text)
{
    Properties result;
    int number = 0;
    for (QStringView line : qTokenize(QString::fromUtf8(text), u'\n')) {
        ++number;
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        // Below 1 means no `=` at all (-1) or an empty key (0). Only the first `=` separates, so
        // `a=b=c` gives `a` the value `b=c`.
        if (equals < 1)
            result.badLines.append(number);
        else
            result.entries.emplaceBack(line.first(equals).trimmed().toString(),
                                       unescaped(line.sliced(equals + 1).trimmed()));
    }
    return result;
}

} // namespace platform
