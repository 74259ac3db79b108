// The application's settings: shipped defaults, overridden by a file and then by the command line.
#pragma once

#include "platform/Singleton.h"

#include <QHash>
#include <QStringList>
#include <QUrl>

#include <chrono>

namespace platform {

/// A setting that the user got wrong. The message is one line that names it.
class SettingsError : public std::runtime_error
{
public:
    explicit SettingsError(const QString &message) : std::runtime_error(message.toStdString()) { }
};

class Settings : public Singleton<Settings>
{
public:
    struct CommandLine
    {
        bool wantsHelp = false;
        /// What is no option, and everything after `--`.
        QStringList arguments;
    };

    /// Applies `--settings=FILE`, then each `--key=value`. Throws SettingsError.
    CommandLine applyCommandLine(const QStringList &words);
    /// Throws SettingsError for an unknown key or a bad value.
    void set(const QString &key, const QString &value);

    /// The settings that were given on the command line itself.
    QHash<QString, QString> launchParameters() const { return _launchParameters; }

    bool has(const QString &key) const { return _values.contains(key); }
    // Asking for a key that does not exist is a programming fault.
    QString text(const QString &key) const;
    /// Empty when the service is switched off.
    QUrl url(const QString &key) const { return QUrl(text(key)); }
    QStringList list(const QString &key) const;
    qint64 number(const QString &key) const { return text(key).toLongLong(); }
    std::chrono::milliseconds duration(const QString &key) const { return std::chrono::milliseconds(number(key)); }

    /// Every key with its meaning.
    static QString help();

private:
    friend Singleton;
    Settings();

    void applyFile(const QString &path);

    QHash<QString, QString> _values;
    QHash<QString, QString> _launchParameters;
};

} // namespace platform
