// The facts about the platform that nearly everything asks for (system, device class, orientation and version), and
// the few values that parts of the application share for the whole run.
#pragma once

#include "platform/Singleton.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>

class QWindow;

namespace common {

/// Writes dates in local time, by a QLocale pattern.
struct DateFormatter
{
    QString pattern;
    QString format(const QDateTime &date) const;
};

/// Everything is asked of the class; getInstance() is only for connecting to the signals.
class Utils final : public QObject, public platform::Singleton<Utils>
{
    Q_OBJECT

public:
    enum class OperatingSystem { Unknown, Android, IOS, Windows, Mac, Linux };
    enum class AspectRatio { Unknown, Portrait, Landscape };

    struct ScrollPosition
    {
        int H = 0;
        int V = 0;
    };

    /// The system that a platform version text such as "AND 13" names.
    static OperatingSystem operatingSystemOf(const QString &platformVersion);
    /// "Android", "iOS", "Windows", "Mac", "Linux", or empty.
    static QString operatingSystem();
    static bool isAndroid() { return is(OperatingSystem::Android); }
    static bool isIOS() { return is(OperatingSystem::IOS); }
    static bool isWindows() { return is(OperatingSystem::Windows); }
    static bool isMacOS() { return is(OperatingSystem::Mac); }
    static bool isLinux() { return is(OperatingSystem::Linux); }
    static bool isDesktop() { return isWindows() || isMacOS() || isLinux(); }
    /// Neither Android nor iOS, so desktops too.
    static bool isWeb() { return !isAndroid() && !isIOS(); }

    /// The screen's diagonal exceeds 5.9 inches.
    static bool isTablet() { return getInstance()->_isTablet; }
    static bool isSmartphone() { return !isTablet(); }
    /// "desktop", "tablet" or "phone".
    static QString device();

    static QWindow *stage();
    /// From now on the orientation follows this window.
    static void setStage(QWindow *stage);
    static void updateResolution();
    static AspectRatio currentAspectRatio() { return getInstance()->_aspectRatio; }
    static void setCurrentAspectRatio(AspectRatio aspectRatio) { getInstance()->_aspectRatio = aspectRatio; }
    static bool isPortrait() { return currentAspectRatio() == AspectRatio::Portrait; }
    static bool isLandscape() { return currentAspectRatio() == AspectRatio::Landscape; }
    /// Such as "portrait_phone_android"; empty until there is a stage.
    static QString stateAspectRatioAndDeviceAndOperatingSystem();

    static QString versionNumber();
    static QString applicationID();

    /// The kind is "long" or "short"; any other counts as "short".
    static DateFormatter getGateFormatter(const QString &kind = "long");

    /// Where each class of module view was last scrolled to.
    static QHash<QString, ScrollPosition> &moduleViewIndexes() { return getInstance()->_moduleViewIndexes; }
    static QList<QPointer<QObject>> &openedPopups() { return getInstance()->_openedPopups; }
    static bool avoidAppExitOnDeactivate() { return getInstance()->_avoidAppExitOnDeactivate; }
    static void setAvoidAppExitOnDeactivate(bool avoid) { getInstance()->_avoidAppExitOnDeactivate = avoid; }
    static bool debugMode() { return getInstance()->_debugMode; }
    static void setDebugMode(bool debugMode);

signals:
    /// The stage was handed over, or has turned.
    void orientationChanged();
    void debugModeChanged();

private:
    friend Singleton;
    Utils();

    static bool is(OperatingSystem system) { return getInstance()->_system == system; }

    OperatingSystem _system;
    bool _isTablet;
    QPointer<QObject> _stage;
    AspectRatio _aspectRatio = AspectRatio::Unknown;
    QHash<QString, ScrollPosition> _moduleViewIndexes;
    QList<QPointer<QObject>> _openedPopups;
    bool _avoidAppExitOnDeactivate = false;
    bool _debugMode = false;
};

} // namespace common
