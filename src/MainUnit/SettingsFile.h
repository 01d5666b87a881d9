#pragma once

#include "model/SessionSettings.h"

#include <QString>

// The settings file, an INI file that QSettings reads and writes. Each write goes to a temporary
// file beside it that replaces the old one only when complete, so a program killed at any moment
// leaves the last complete file.

// Where the user's configuration folder keeps ORVEX's settings ($XDG_CONFIG_HOME/orvex/orvex.ini,
// ~/.config/orvex/orvex.ini when that is not set).
[[nodiscard]] QString defaultSettingsPath();

struct SettingsFileRead {
    enum class State { Missing, Unreadable, Read };
    State Found = State::Missing;
    // Every key with its value as text.
    SettingsMap Values;
};

// A file that does not parse as a whole still gives the keys that do.
[[nodiscard]] SettingsFileRead readSettingsFile(const QString& path);

// Replaces the file's content by these values, creating its folder when needed. Returns one line
// saying why the file could not be written, or nothing.
[[nodiscard]] QString writeSettingsFile(const QString& path, const SettingsMap& values);
