/*
 * Holds every setting as text under its key. The embedded defaults come first, then the files
 * named by --settings, then the other options of the command line, each replacing what was there.
 * KEYS lists the settings that may be changed: set() checks names and values from files and
 * options against it and throws SettingsError, and help() prints it. Readers go through text() and
 * list(), which check nothing but that the key exists.
 */
#include "platform/Settings.h"

#include "platform/Addresses.h"
#include "platform/DeviceProfile.h"
#include "platform/Logging.h"
#include "platform/Properties.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkInterface>
#include <QRegularExpression>

#include <algorithm>

namespace platform {
namespace {

// The path leads into the resources built into the program, and the constructor throws if it
// cannot be read.
constexpr auto DEFAULTS = ":/settings/ApplicationContextTamberu.properties";

// The pattern has to cover the whole value. Unanchored, the pattern of NUMBER would also accept
// "12a".
bool matches(const QString &value, const char *pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(value).hasMatch();
}

// Blank items vanish: "a, ,b," gives "a" and "b", and an empty text gives an empty list. The kinds
// that check lists therefore accept an empty value.
QStringList splitList(const QString &value)
{
    QStringList items;
    for (const QString &item : value.split(u',')) {
        if (!item.trimmed().isEmpty())
            items.append(item.trimmed());
    }
    return items;
}

// Strict mode keeps QUrl from repairing a malformed address. The qualified name selects the
// function that takes a QUrl instead of this one.
bool isWebAddress(const QString &value)
{
    return platform::isWebAddress(QUrl(value, QUrl::StrictMode));
}

/// What a value must look like, and how to tell the user.
struct Kind
{
    // Worded to follow "expected" in an error message and to stand between angle brackets in the
    // help.
    const char *expectation;
    // A plain function pointer, so the lambdas below must not capture anything; this also lets the
    // table be constexpr.
    bool (*accepts)(const QString &value);
};

using Value = const QString &;

constexpr Kind TEXT{"text", [](Value) { return true; }};
constexpr Kind ADDRESS{"an http or https address, or nothing", [](Value v) { return v.isEmpty() || isWebAddress(v); }};
constexpr Kind ADDRESSES{"http or https addresses, separated by commas",
                         [](Value v) { return std::ranges::all_of(splitList(v), isWebAddress); }};
// Only the characters are checked, and the name is not looked up.
constexpr Kind HOST{"a host name, or nothing", [](Value v) { return matches(v, "[A-Za-z0-9.-]*"); }};
constexpr Kind NUMBER{"a decimal number", [](Value v) { return matches(v, "[0-9]{1,10}"); }};
// The first digit rules out 0 and leading zeros: "500" passes, "0500" does not.
constexpr Kind POSITIVE{"a decimal number above 0", [](Value v) { return matches(v, "[1-9][0-9]{0,9}"); }};
// toUShort() gives 0 for a number that does not fit: "65535" passes, "65536" is refused. POSITIVE
// comes first because it admits digits only.
constexpr Kind PORT{"a port number", [](Value v) { return POSITIVE.accepts(v) && v.toUShort() != 0; }};
constexpr Kind HEX2{"2 hex digits", [](Value v) { return matches(v, "[0-9A-Fa-f]{2}"); }};
constexpr Kind HEX8{"8 hex digits", [](Value v) { return matches(v, "[0-9A-Fa-f]{8}"); }};
constexpr Kind PROFILE{"desktop, android-phone, android-tablet, ios-phone or ios-tablet",
                       [](Value v) { return DeviceProfile::find(v) != nullptr; }};
// Index 0 means that there is no such interface, so the same value can pass on one machine and
// fail on another.
constexpr Kind INTERFACE{"the name of a network interface, or nothing",
                         [](Value v) { return v.isEmpty() || QNetworkInterface::interfaceIndexFromName(v) != 0; }};
constexpr Kind LEVEL{"FATAL, ERROR, WARN, INFO, DEBUG or ALL", [](Value v) { return logLevelNamed(v).has_value(); }};
// Two pairs of hex digits with a colon and one without, for each item. Blanks around the commas
// are gone by then.
constexpr Kind PREFIXES{"prefixes like AA:BB:CC, separated by commas", [](Value v) {
                            return std::ranges::all_of(splitList(v), [](Value prefix) {
                                return matches(prefix, "([0-9A-Fa-f]{2}:){2}[0-9A-Fa-f]{2}");
                            });
                        }};
// The alternatives are anchored as a group, so "udpx" is refused. Case matters.
constexpr Kind EXTENSIONS{"udp, system, networkinfo, barcodescanner or push, separated by commas", [](Value v) {
                              return std::ranges::all_of(splitList(v), [](Value name) {
                                  return matches(name, "udp|system|networkinfo|barcodescanner|push");
                              });
                          }};
// The items are joined again without blanks, and each four digits must be followed by a comma or
// the end: "1234, 5678" passes, "12345678" does not.
constexpr Kind MODELS{"numbers of four digits, separated by commas",
                      [](Value v) { return matches(splitList(v).join(u','), "([0-9]{4}(,|$))*"); }};
// The file is examined when the value is set, and a relative path starts at the current directory.
constexpr Kind TABLE{"a file of 192 bytes, or nothing",
                     [](Value v) { return v.isEmpty() || (QFileInfo(v).isReadable() && QFileInfo(v).size() == 192); }};

struct Key
{
    const char *name;
    Kind kind;
    const char *meaning;
};

// A new setting needs a row here, or set() refuses it. The order of the rows is that of the help.
constexpr Key KEYS[] = {
    {"device.profile", PROFILE, "The device that the application takes itself to be on"},
    {"network.interface", INTERFACE, "The interface of the home network; chosen by itself when empty"},
    {"storage.dir", TEXT, "One folder for all stores, the key file and the cache; the keyring is then left alone"},
    {"extensions.disabled", EXTENSIONS, "Native extensions to do without; without udp, datagrams go through the relay"},

    {"build.settings", TEXT, "A file to read in place of the installed build-settings.xml"},

    {"log.level", LEVEL, "The level from which messages go to standard error"},
    {"log.filters", TEXT, "Patterns, separated by commas, for the names of the loggers that may write"},

    {"cloud.access", ADDRESS, "The cloud's access document, where signing in starts"},
    {"cloud.check", ADDRESS, "Asked to learn whether the cloud is within reach"},
    {"cloud.checkInterval", POSITIVE, "The milliseconds between two such checks"},
    {"cloud.checkTimeout", POSITIVE, "The milliseconds that a check waits for its answer"},
    {"cloud.register", ADDRESS, "Where accounts are registered"},
    {"cloud.registrationPage", ADDRESS, "The page on which desktop users register"},
    {"cloud.lostPassword", ADDRESS, "The page for a forgotten password"},
    {"cloud.invitation", ADDRESS, "The page on which users are invited to a gateway"},
    {"cloud.origins", ADDRESSES,
     "Origins, beside that of cloud.access, that may receive the account's credentials, only over https or on this "
     "machine's loopback"},
    {"cloud.store", ADDRESS, "The base of the form API; when empty the application metadata stays in a local file"},

    {"relay.host", HOST, "The UDP relay, for systems without UDP of their own"},
    {"push.service", ADDRESS, "Where the phone and tablet profiles get their notifications"},

    {"maker.macPrefixes", PREFIXES, "The MAC prefixes of the maker's devices"},

    {"powerline.guestModels", MODELS, "The model numbers of the adapters that have a guest access point"},
    {"powerline.fixedNameModel", MODELS, "The model number of the adapter that cannot be renamed"},
    {"powerline.cameraModel", MODELS, "The model number of the adapter inside a camera"},

    {"gateway.portalPort", PORT, "The port of the gateways' own web server"},
    {"gateway.localLogin", TEXT, "The default login name of a gateway"},
    {"gateway.localPassword", TEXT, "The default password of a gateway"},
    {"gateway.pyrelink", ADDRESS, "The service behind the second family of gateways"},

    {"camera.master1", HOST, "The cameras' master server"},
    {"camera.master2", HOST, "The alternate master server"},
    {"camera.p2p1", HOST, "The cameras' hole-punching server"},
    {"camera.p2p2", HOST, "The alternate hole-punching server"},
    {"camera.relay1", HOST, "The cameras' relay server"},
    {"camera.relay2", HOST, "The alternate relay server"},
    {"camera.table", TABLE, "The table that decodes login challenges, in place of the embedded one"},
    {"camera.fillByte", HEX2, "The fill byte of the camera login"},
    {"camera.mask", HEX8, "The mask over the first and the last chunk of a camera picture"},
    {"camera.idStart", NUMBER, "The start value of the camera device id"},
    {"camera.idModulus", POSITIVE, "The modulus of the camera device id"},
    {"camera.idAddend", NUMBER, "The addend of the camera device id"},
};

Properties readProperties(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SettingsError(QString("cannot read the settings file %1: %2").arg(path, file.errorString()));
    Properties properties = Properties::parse(file.readAll());
    // Only the first bad line is reported, after the path, as in "my.properties:7: expected
    // key=value".
    if (!properties.badLines.isEmpty())
        throw SettingsError(QString("%1:%2: expected key=value").arg(path).arg(properties.badLines.first()));
    return properties;
}

} // namespace

Settings::Settings()
{
    // Each known key gets an empty value first, so text() finds it even if the defaults leave it
    // out.
    for (const Key &key : KEYS)
        _values.insert(key.name, {});
    // The defaults go straight into the map, without the checks of set().
    for (const auto &[key, value] : readProperties(DEFAULTS).entries)
        _values.insert(key, value);
}

Settings::CommandLine Settings::applyCommandLine(const QStringList &words)
{
    // Options are collected and applied after the loop, so they win over a settings file wherever
    // it stands: with `--log.level=INFO --settings=my.properties` the level is INFO, whatever the
    // file says. Of two options for the same key, the later one wins.
    CommandLine result;
    QList<std::pair<QString, QString>> overrides;
    bool optionsEnded = false;
    for (const QString &word : words) {
        // After a bare `--`, a word such as `-x` is an argument too.
        if (optionsEnded || !word.startsWith(u'-')) {
            result.arguments.append(word);
        } else if (word == "--") {
            optionsEnded = true;
        } else if (word == "--help" || word == "-h") {
            result.wantsHelp = true;
        } else if (!word.startsWith("--") || !word.contains(u'=')) {
            // Only the part before the `=` is repeated in the message, not the value.
            throw SettingsError(QString("%1: expected --key=value").arg(word.section(u'=', 0, 0)));
        } else if (const QString key = word.section(u'=', 0, 0).mid(2); key == "settings") {
            applyFile(word.section(u'=', 1));
        } else {
            // Everything after the first `=` belongs to the value: `--a=b=c` gives `a` the value
            // `b=c`.
            overrides.emplaceBack(key, word.section(u'=', 1));
        }
    }
    for (const auto &[key, value] : overrides) {
        set(key, value);
        // Recorded only after set() has accepted the value. What comes from a settings file is not
        // recorded here.
        _launchParameters.insert(key, value);
    }
    return result;
}

void Settings::applyFile(const QString &path)
{
    // Entries are applied one by one, so those before a refused one stay in force when set()
    // throws.
    for (const auto &[key, value] : readProperties(path).entries)
        set(key, value);
}

void Settings::set(const QString &key, const QString &value)
{
    const auto *entry = std::ranges::find_if(KEYS, [&](const Key &known) { return key == known.name; });
    if (entry == std::end(KEYS))
        throw SettingsError(QString("unknown setting %1; --help lists them").arg(key));
    // The message names the key and the expected form, but leaves out the refused value.
    if (!entry->kind.accepts(value))
        throw SettingsError(QString("bad value for %1: expected %2").arg(key, entry->kind.expectation));
    _values.insert(key, value);
}

QString Settings::text(const QString &key) const
{
    const auto value = _values.constFind(key);
    // An unknown key is a mistake in the calling code, not in the user's input, hence logic_error
    // in place of SettingsError. A known key without a value gives an empty text.
    if (value == _values.cend())
        throw std::logic_error("no setting " + key.toStdString());
    return *value;
}

QStringList Settings::list(const QString &key) const
{
    return splitList(text(key));
}

QString Settings::help()
{
    QString text;
    // All three texts are filled in by one call, so a percent sign in one of them is not taken for
    // a placeholder.
    for (const Key &key : KEYS)
        text += QString("  --%1=<%2>\n        %3.\n").arg(key.name, key.kind.expectation, key.meaning);
    return text;
}

} // namespace platform
