// One exchange with an adapter's device-control interface, zHCI. Its class tells which operation it is.
#pragma once

#include <QString>

#include <memory>

namespace plclib {

class zHCIBaseMessage
{
public:
    struct Request
    {
        /// The base address of the adapter that the message went to; empty until it is sent.
        QString url;
        /// The parameter text, pure ASCII.
        QByteArray data;
    };

    virtual ~zHCIBaseMessage() = default;

    template <typename... Classes>
    bool isAnyOf() const
    {
        return (dynamic_cast<const Classes *>(this) || ...);
    }

    /// For log lines: never holds a password or a security ID.
    QString toString() const;

    Request request;

protected:
    /// Local is the adapter that the phone talks to, Remote another one that is reached through it.
    enum class Side { Local, Remote };

    struct Key
    {
        QByteArray target;
        QByteArray path;
    };

    zHCIBaseMessage(const char *className, QByteArray data)
        : request{.data = std::move(data)}, _className(className) { }

    static Key deviceKey(Side side, const QString &macAddress, const QString &path = {});
    static QByteArray encoded(const QString &text);

    virtual bool hasSecretValue() const { return false; }

private:
    const char *_className;
};

/// Sent as a GET.
class zHCIQueryMessage : public zHCIBaseMessage
{
protected:
    zHCIQueryMessage(const char *className, const Key &key);
};

/// Sent as a PUT.
class zHCISetMessage : public zHCIBaseMessage
{
protected:
    /// The value goes out as it stands.
    zHCISetMessage(const char *className, const Key &key, const QByteArray &value);
};

using zHCISetMessagePtr = std::shared_ptr<const zHCISetMessage>;

} // namespace plclib
