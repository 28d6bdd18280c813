/*
 * Turns the number box's text into a count of guessers: the leading number, less one for the
 * author.
 */
#include "startup/player_number.h"

#include <QRegularExpression>

#include <cmath>

namespace quillow {

std::optional<int> guessersFor(QString text) {
    static const QRegularExpression blanks("[ \t\n]");
    static const QRegularExpression leadingNumber(R"(^[+-]?[0-9]*(\.[0-9]+)?)");

    // Without a leading number the capture is empty and converts to 0, which the range check
    // rejects.
    const double players = leadingNumber.match(text.remove(blanks)).captured().toDouble();
    if (players <= 2 || players >= 10) {
        return std::nullopt;
    }
    // So 3.5 players give 2.5 and then 2, while 4.5 give 3.5 and then 4.
    return static_cast<int>(std::nearbyint(players - 1)); // Halves go to the even neighbour.
}

} // namespace quillow
