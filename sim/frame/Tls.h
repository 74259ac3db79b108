// Lets a simulated server speak TLS.
#pragma once

#include <QHostAddress>
#include <QSslConfiguration>

namespace sim {

/// A server's configuration with a fresh key, and a certificate for this address that nobody trusts yet.
QSslConfiguration selfSignedTls(const QHostAddress &address);

} // namespace sim
