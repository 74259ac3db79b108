// A camera's parameter block. Bytes are changed in place, so what is not understood here goes back as it came.
#pragma once

#include <QObject>

#include <memory>

namespace ipcam {

/// A setter throws std::invalid_argument for a value outside its enumeration and leaves the block as it was; only
/// setQuality() takes Middle instead.
class DevParameters : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString device_id READ device_id CONSTANT)
    Q_PROPERTY(Quality quality READ quality WRITE setQuality NOTIFY qualityChanged)

public:
    enum class Resolution { R160x120, R320x240, R640x480 };
    Q_ENUM(Resolution)
    enum class Quality { Lowest, Low, Middle, Higher, Highest };
    Q_ENUM(Quality)
    enum class Environment { Indoor, Outdoor };
    Q_ENUM(Environment)
    enum class Frequency { Hz50, Hz60 };
    Q_ENUM(Frequency)
    enum class InfraRedMode { Automatic, On, Off };
    Q_ENUM(InfraRedMode)

    static constexpr qsizetype SIZE = 511;
    static constexpr qsizetype CONFIG_FACTS_BASE = 148;
    static constexpr qsizetype CONFIG_AUTH_BASE = CONFIG_FACTS_BASE + 41 + 41 + 11 + 11 + 17 + 17 + 17;
    /// In bytes of UTF-8.
    static constexpr qsizetype MAX_PASSWORD_SIZE = 16;

    /// Throws std::invalid_argument unless the block has SIZE bytes.
    explicit DevParameters(QByteArray block);

    // "640*480", "lowest", "Indoor", "50Hz", "Automatic" and so on.
    static QString text(Resolution value);
    static QString text(Quality value);
    static QString text(Environment value);
    static QString text(Frequency value);
    static QString text(InfraRedMode value);

    QString src_mac() const;
    quint16 http_port() const { return word(6); }
    QString ip_cam() const { return address(8); }
    QString gateway() const { return address(12); }
    QString subnet_mask() const { return address(16); }
    QString dns1() const { return address(20); }
    QString dns2() const { return address(24); }
    QString reserveip() const { return address(28); }
    quint16 reserveds() const { return word(32); }
    quint8 qos_dscp() const { return byte(34); }
    quint8 regtimer() const { return byte(35); }
    quint8 cnfd() const { return byte(36); }
    quint16 udp_port() const { return word(37); }
    quint8 fpsctl() const { return byte(39); }
    quint8 fpsctl2() const { return byte(40); }
    quint8 cnfe() const { return byte(CNFE); }
    quint8 cnfc() const { return byte(CNFC); }
    quint8 cmpRatio() const { return byte(CMP_RATIO); }
    quint8 stroffset() const { return byte(44); }
    quint8 cnfa() const { return byte(CNFA); }
    quint8 cnfb() const { return byte(46); }
    QString device_id() const;

    void setCnfe(quint8 value) { _block[CNFE] = char(value); }
    void setCnfc(quint8 value) { _block[CNFC] = char(value); }
    void setCmpRatio(quint8 value) { _block[CMP_RATIO] = char(value); }
    void setCnfa(quint8 value) { _block[CNFA] = char(value); }

    Resolution resolution() const;
    void setResolution(Resolution value);
    Quality quality() const;
    void setQuality(Quality value);
    Environment environment() const;
    void setEnvironment(Environment value);
    Frequency frequency() const;
    void setFrequency(Frequency value);
    InfraRedMode infraRedMode() const;
    void setInfraRedMode(InfraRedMode value);

    bool lightNight() const { return cnfa() & NIGHT_BIT; }
    void setLightNight(bool on) { setFlag(CNFA, NIGHT_BIT, on); }
    bool LEDOff() const { return cnfe() & LED_OFF_BIT; }
    void setLEDOff(bool off) { setFlag(CNFE, LED_OFF_BIT, off); }
    bool mirror() const { return cnfc() & MIRROR_BIT; }
    void setMirror(bool on) { setFlag(CNFC, MIRROR_BIT, on); }
    bool flip() const { return cnfc() & FLIP_BIT; }
    void setFlip(bool on) { setFlag(CNFC, FLIP_BIT, on); }

    QString userPassword() const;
    /// Keeps the first MAX_PASSWORD_SIZE bytes, which are all that count in a login.
    void setUserPassword(const QString &password);

    /// Every byte, the password too: never for the log.
    QByteArray toHexString() const { return _block.toHex(); }
    /// For the log: without the password.
    QString toString() const;

signals:
    void qualityChanged();

private:
    static constexpr qsizetype CNFE = 41, CNFC = 42, CMP_RATIO = 43, CNFA = 45;
    static constexpr quint8 NIGHT_BIT = 0x08, LED_OFF_BIT = 0x40, MIRROR_BIT = 0x40, FLIP_BIT = 0x80;

    QByteArrayView field(qsizetype offset, qsizetype width) const { return {_block.constData() + offset, width}; }
    quint8 byte(qsizetype offset) const { return quint8(_block[offset]); }
    quint16 word(qsizetype offset) const { return quint16(byte(offset) << 8 | byte(offset + 1)); }
    QString address(qsizetype offset) const;
    void setFlag(qsizetype at, quint8 mask, bool on) { _block[at] = char(on ? byte(at) | mask : byte(at) & ~mask); }

    QByteArray _block;
};

/// The camera's record and the settings screen share one block.
using DevParametersPtr = std::shared_ptr<DevParameters>;

} // namespace ipcam
