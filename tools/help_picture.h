#pragma once

#include <QImage>

/// The open game table, reduced, with a callout for each of its parts. `density` is 1, or 2 for "@2x".
QImage drawHelpPicture(int density);
