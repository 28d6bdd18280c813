#pragma once

#include <QString>

#include <optional>

namespace quillow {

/// How many guess when the number box holds `text`, which counts the phrase's author too.
/// Nothing unless the text begins with a number above 2 and below 10.
std::optional<int> guessersFor(QString text);

} // namespace quillow
