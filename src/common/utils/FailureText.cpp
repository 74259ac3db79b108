/*
 * Brings a failure into two trimmed parts, a sentence and one line of detail; a text in one piece
 * is split into lines and passed on to the constructor that takes both.
 */
#include "common/utils/FailureText.h"

using namespace Qt::StringLiterals;

namespace common {
namespace {

QStringList linesOf(const QString &text)
{
    QStringList lines = text.split(u'\n');
    for (QString &line : lines)
        line = line.trimmed();
    return lines;
}

} // namespace

FailureText::FailureText(QString sentence, const QStringList &detail) : _sentence(std::move(sentence).trimmed())
{
    QStringList parts;
    for (const QString &part : detail) {
        // Compared after trimming, so "324" and " 324" count as one part.
        if (!part.trimmed().isEmpty() && !parts.contains(part.trimmed()))
            parts.append(part.trimmed());
    }
    _detail = parts.join(u" · "_s);
}

FailureText::FailureText(const QString &text) : FailureText(linesOf(text).value(0), linesOf(text).mid(1)) { }

} // namespace common
