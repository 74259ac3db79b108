// What the maker has built into every simulated camera. The application's shipped settings and table must agree with
// it.
#pragma once

#include <QRandomGenerator>
#include <QString>

namespace sim::firmware {

QString deviceIdOf(const QString &mac);

/// Hides a secret of 8 bytes in a challenge of 16.
QByteArray challengeFor(const QByteArray &secret, QRandomGenerator &dice);
/// Whether the answer is the secret, encrypted with this password.
bool provesPassword(const QByteArray &answer, const QByteArray &secret, const QByteArray &password);

/// The datagrams that carry one picture.
QList<QByteArray> frameOf(const QByteArray &jpeg, quint32 frameId, const QString &deviceId);

} // namespace sim::firmware
