/*
 * Joins percent-encoded pairs in the order given, so the name "a b" with the value "1+1" becomes
 * a%20b=1%2B1.
 */
#include "platform/FormEncoding.h"

#include <QByteArrayList>
#include <QUrl>

namespace platform {

QByteArray formEncoded(const FormFields &fields)
{
    QByteArrayList pairs;
    for (const auto &[name, value] : fields)
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return pairs.join('&');
}

} // namespace platform
