#pragma once

#include "model/SessionSettings.h"

#include <QString>

// The settings file, an INI file. Each write goes to a file of a fresh name beside it that
// replaces the old one only when complete, so a program killed at any moment leaves the last
// complete file, and no lock file of an earlier run can make a write wait.

// Where the user's configuration folder keeps ORVEX's settings ($XDG_CONFIG_HOME/orvex/orvex.ini,
// ~/.config/orvex/orvex.ini when that is not set). Nothing is opened to learn it.
[[nodiscard]] QString defaultSettingsPath();

// A settings file larger than this is no file of ours: reading it could cost seconds and
// hundreds of megabytes before the window appears.
inline constexpr qint64 MaxSettingsFileSize = 1 << 20;

struct SettingsFileRead {
    // Missing: no file, or an empty one. NotAFile: a pipe, a device or a socket, which reading
    // could wait on for ever. TooLarge: beyond MaxSettingsFileSize.
    enum class State { Missing, Unreadable, NotAFile, TooLarge, Read };
    State Found = State::Missing;
    // Every key with its value as text.
    SettingsMap Values;
};

// Opens the file only when it is a regular file of at most MaxSettingsFileSize bytes, and reads
// it once. A file that does not parse as a whole still gives the keys that do.
[[nodiscard]] SettingsFileRead readSettingsFile(const QString& path);

// Replaces the file's content by these values, creating its folder when needed. Returns one line
// saying why the file could not be written, or nothing.
[[nodiscard]] QString writeSettingsFile(const QString& path, const SettingsMap& values);
