#pragma once

#include <QString>
#include <QVersionNumber>

namespace quillow {

/// How to play.
QString helpText();

/// Why a saved background may not come back; it tells where the settings file belongs.
QString causesText(const QString& settingsPath);

QString versionCaption(const QVersionNumber& version);

} // namespace quillow
