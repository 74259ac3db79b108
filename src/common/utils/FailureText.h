// A failure as the screens tell it: a plain sentence that says what happened and what to do, and under it, in small
// print, what a device, the cloud or the web engine said of it, word for word.
#pragma once

#include <QStringList>

namespace common {

class FailureText
{
public:
    /// The parts of the detail are kept in their order, without blank ones and repeats.
    FailureText(QString sentence, const QStringList &detail);
    /// The first line of the text is the sentence; the lines after it are the parts of the detail.
    explicit FailureText(const QString &text);

    QString sentence() const { return _sentence; }
    /// The parts on one line, as "324 · net::ERR_EMPTY_RESPONSE".
    QString detail() const { return _detail; }

private:
    QString _sentence;
    QString _detail;
};

} // namespace common
