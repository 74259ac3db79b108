// How a camera is reached: by the cameras' own protocol, or as the picture stream of a demo camera.
#pragma once

#include <QVariantMap>

#include <variant>

namespace ipcam {

struct PeekboxConfig
{
    static constexpr auto TYPE = "peekbox";
    static constexpr auto DESC = "Qoru Peekbox";

    /// The id is a MAC address or a device id.
    explicit PeekboxConfig(const QString &id = {}, QString password = {});

    /// Whether the text has the form in which factory passwords are printed: ABCD-EFGH-IJKL-MNOP.
    static bool isDefaultPassword(const QString &text);
    /// The password that the user means by this text: the hyphens of the printed form are no part of it, others are.
    static QString passwordOf(QString text) { return isDefaultPassword(text) ? text.remove(u'-') : text; }

    /// Empty unless the MAC address is complete.
    QString deviceId() const;
    void setDeviceId(const QString &id);

    bool operator==(const PeekboxConfig &) const = default;

    /// The MAC address, without separators.
    QString peekboxId;
    QString password;
};

struct StreamCamConfig
{
    static constexpr auto TYPE = "stream";
    static constexpr auto DESC = "zumrak DemoCam";

    bool operator==(const StreamCamConfig &) const = default;

    QString streamURL;
    QString demoCamId;
};

/// One of the two kinds, as a value.
class CamConfig
{
public:
    CamConfig() : _kind(PeekboxConfig()) { }
    CamConfig(PeekboxConfig config) : _kind(std::move(config)) { }
    CamConfig(StreamCamConfig config) : _kind(std::move(config)) { }

    /// Reads what toObject() wrote, and a "password" where the object holds one.
    static CamConfig fromObject(const QVariantMap &object);
    /// The stored form. It leaves the password out, which belongs in the secure store.
    QVariantMap toObject() const;

    QString type() const;
    QString typeDescription() const;

    // Null for the other kind.
    const PeekboxConfig *peekbox() const { return std::get_if<PeekboxConfig>(&_kind); }
    PeekboxConfig *peekbox() { return std::get_if<PeekboxConfig>(&_kind); }
    const StreamCamConfig *stream() const { return std::get_if<StreamCamConfig>(&_kind); }

    /// What tells one camera from another, whatever its password: the device id, or for a demo camera a text made of
    /// its id or, without one, of its address.
    QString key() const;

    bool operator==(const CamConfig &) const = default;

private:
    std::variant<PeekboxConfig, StreamCamConfig> _kind;
};

} // namespace ipcam
