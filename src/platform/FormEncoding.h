// The application/x-www-form-urlencoded form of named values.
#pragma once

#include <QList>
#include <QString>

namespace platform {

using FormFields = QList<std::pair<QString, QString>>;

inline constexpr auto FORM_CONTENT_TYPE = "application/x-www-form-urlencoded";

/// Percent-encodes every byte that is not unreserved. QUrlQuery would leave "+", which a server reads as a blank.
QByteArray formEncoded(const FormFields &fields);

} // namespace platform
