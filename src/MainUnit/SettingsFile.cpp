#include "MainUnit/SettingsFile.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <optional>

namespace {

// An INI value with a "," that was not written in quotes reads as a list of its parts, with the
// blanks around each part trimmed; joined again, it is the text as far as an equation is
// concerned. Values of other kinds (a rectangle, a size) are no text of ours.
std::optional<QString> textOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    if (value.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(value.toByteArray());
    return std::nullopt;
}

} // namespace

QString DefaultSettingsPath() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("orvex"),
                     QStringLiteral("orvex"))
        .fileName();
}

SettingsFileRead ReadSettingsFile(const QString& path) {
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
        if (const std::optional<QString> text = textOf(settings.value(key)))
            read.Values[key.toStdString()] = text->toStdString();
    return read;
}

QString WriteSettingsFile(const QString& path, const SettingsMap& values) {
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
