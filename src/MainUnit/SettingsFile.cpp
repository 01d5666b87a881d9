#include "MainUnit/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>
#include <cstdio>

namespace {

// An INI value with a "," that was not written in quotes reads as a list of its parts, with the
// blanks around each part trimmed; joined again, it is the text as far as an equation is
// concerned. A value of another kind (a rectangle, a size) gives what it gives as text, most
// often nothing, which no check takes for a value.
QString textOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

SettingsFileRead::State stateOf(const QFileInfo& info) {
    using State = SettingsFileRead::State;
    if (!info.exists())
        return State::Missing;
    if (info.isDir())
        return State::Unreadable;
    if (!info.isFile())
        return State::NotAFile;
    if (info.size() > MaxSettingsFileSize)
        return State::TooLarge;
    // An empty file holds no session, and nothing in it is damaged.
    if (info.size() == 0)
        return State::Missing;
    return info.isReadable() ? State::Read : State::Unreadable;
}

// Writes the values into `fresh`, a new empty file that nobody else knows of, so that the write
// neither reads nor locks the settings file itself.
bool writeInto(const QString& fresh, const SettingsMap& values) {
    QSettings settings(fresh, QSettings::IniFormat);
    for (const auto& [key, value] : values)
        settings.setValue(QString::fromStdString(key), QString::fromStdString(value));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace

QString defaultSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/orvex/orvex.ini");
}

SettingsFileRead readSettingsFile(const QString& path) {
    SettingsFileRead read;
    read.Found = stateOf(QFileInfo(path));
    if (read.Found != SettingsFileRead::State::Read)
        return read;
    const QSettings settings(path, QSettings::IniFormat);
    if (settings.status() == QSettings::AccessError) {
        read.Found = SettingsFileRead::State::Unreadable;
        return read;
    }
    for (const QString& key : settings.allKeys())
        read.Values[key.toStdString()] = textOf(settings.value(key)).toStdString();
    return read;
}

QString writeSettingsFile(const QString& path, const SettingsMap& values) {
    const QString failure = QStringLiteral("settings not saved: %1 cannot be written").arg(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return failure;
    QTemporaryFile fresh(path + QStringLiteral(".XXXXXX"));
    if (!fresh.open())
        return failure;
    fresh.close();
    if (!writeInto(fresh.fileName(), values))
        return failure;
    // Renaming replaces the old file in one step, whatever it was; once renamed, the fresh file's
    // own removal at the end of this scope finds nothing to remove.
    if (std::rename(QFile::encodeName(fresh.fileName()).constData(),
                    QFile::encodeName(path).constData()) != 0)
        return failure;
    return {};
}
