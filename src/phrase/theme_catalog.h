#pragma once

#include <QString>

namespace quillow {

inline constexpr int themeCount = 15;
inline constexpr int entriesPerTheme = 20;

/// The two phrase windows' catalogs differ in a few entries.
enum class Catalog { Group, Solo };

/// Themes count from 1.
QString themeName(int themeNumber);

/// Entries count from 0.
QString themeEntry(Catalog catalog, int themeNumber, int wordIndex);

} // namespace quillow
