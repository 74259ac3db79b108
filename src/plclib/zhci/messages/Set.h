// The changes that an adapter carries out over zHCI. A powerline network is an AVLN to the adapters.
#pragma once

#include "plclib/zhci/messages/zHCIBaseMessage.h"

namespace plclib::Set {

/// A change that names one adapter of the network.
struct DeviceMessage : zHCISetMessage
{
    const QString macAddress;

protected:
    DeviceMessage(const char *className, Side side, const QString &mac, const char *path, const QByteArray &value)
        : zHCISetMessage(className, deviceKey(side, mac, path), value), macAddress(mac)
    { }
};

struct Rename : DeviceMessage
{
    /// One blank for an empty name, so that the record does not take a default name.
    const QString userString;

protected:
    Rename(const char *className, Side side, const QString &mac, const QString &name)
        : DeviceMessage(className, side, mac, ".Config.UserString", encoded(name)),
          userString(name.isEmpty() ? " " : name)
    { }
};

/// Resets one adapter.
struct FactoryReset : DeviceMessage
{
protected:
    FactoryReset(const char *className, Side side, const QString &mac)
        : DeviceMessage(className, side, mac, ".Commands.FactoryReset", "PLConly")
    { }
};

struct Local_Device_Config_UserString final : Rename
{
    Local_Device_Config_UserString(const QString &mac, const QString &name)
        : Rename("Local_Device_Config_UserString", Side::Local, mac, name)
    { }
};

struct Remote_Device_Config_UserString final : Rename
{
    Remote_Device_Config_UserString(const QString &mac, const QString &name)
        : Rename("Remote_Device_Config_UserString", Side::Remote, mac, name)
    { }
};

struct Local_Device_Commands_FactoryReset final : FactoryReset
{
    explicit Local_Device_Commands_FactoryReset(const QString &mac)
        : FactoryReset("Local_Device_Commands_FactoryReset", Side::Local, mac)
    { }
};

struct Remote_Device_Commands_FactoryReset final : FactoryReset
{
    explicit Remote_Device_Commands_FactoryReset(const QString &mac)
        : FactoryReset("Remote_Device_Commands_FactoryReset", Side::Remote, mac)
    { }
};

struct Local_Device_Commands_FactoryResetNetwork final : DeviceMessage
{
    explicit Local_Device_Commands_FactoryResetNetwork(const QString &mac)
        : DeviceMessage("Local_Device_Commands_FactoryResetNetwork", Side::Local, mac, ".Commands.FactoryReset",
                        "AVLNPLConly")
    { }
};

struct Local_Device_Commands_AVLNPassword final : DeviceMessage
{
    Local_Device_Commands_AVLNPassword(const QString &mac, const QString &password)
        : DeviceMessage("Local_Device_Commands_AVLNPassword", Side::Local, mac, ".Commands.AVLNPassword",
                        encoded(password))
    { }

    bool hasSecretValue() const override { return true; }
};

/// Admits the adapter that has this security ID.
struct Local_Device_Commands_AddRemote final : DeviceMessage
{
    Local_Device_Commands_AddRemote(const QString &mac, const QString &secid)
        : DeviceMessage("Local_Device_Commands_AddRemote", Side::Local, mac, ".Commands.AddRemote", encoded(secid))
    { }

    bool hasSecretValue() const override { return true; }
};

struct Remote_Device_Commands_LeaveAVLN final : DeviceMessage
{
    explicit Remote_Device_Commands_LeaveAVLN(const QString &mac)
        : DeviceMessage("Remote_Device_Commands_LeaveAVLN", Side::Remote, mac, ".Commands.LeaveAVLN",
                        "anything but empty")
    { }
};

/// Switches the guest access point of the adapter that it is sent to.
struct AP2_Active final : zHCISetMessage
{
    explicit AP2_Active(bool on)
        : zHCISetMessage("AP2_Active", {"Wireless", "AP2.Active"}, on ? "on" : "off"), power(on)
    { }

    const bool power;
};

} // namespace plclib::Set
