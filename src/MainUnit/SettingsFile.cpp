#include "MainUnit/SettingsFile.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>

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

} // namespace

QString defaultSettingsPath() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("orvex"),
                     QStringLiteral("orvex"))
        .fileName();
}

SettingsFileRead readSettingsFile(const QString& path) {
    SettingsFileRead read;
    const QFileInfo info(path);
    if (!info.exists())
        return read;
    read.Found = SettingsFileRead::State::Unreadable;
    if (!info.isFile() || !info.isReadable())
        return read;
    const QSettings settings(path, QSettings::IniFormat);
    if (settings.status() == QSettings::AccessError)
        return read;
    read.Found = SettingsFileRead::State::Read;
    for (const QString& key : settings.allKeys())
        read.Values[key.toStdString()] = textOf(settings.value(key)).toStdString();
    return read;
}

QString writeSettingsFile(const QString& path, const SettingsMap& values) {
    QSettings settings(path, QSettings::IniFormat);
    // Only the values below remain: keys of a damaged or foreign file go.
    settings.clear();
    for (const auto& [key, value] : values)
        settings.setValue(QString::fromStdString(key), QString::fromStdString(value));
    settings.sync();
    // A damaged file read before the write leaves a format error behind, although the file was
    // replaced whole; only a refused access means that nothing was written.
    if (settings.status() == QSettings::AccessError)
        return QStringLiteral("settings not saved: %1 cannot be written").arg(path);
    return {};
}
