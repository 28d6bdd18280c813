#pragma once

#include "forms/controls/label.h"
#include "forms/controls/shape.h"
#include "game/table_look.h"

namespace quillow {

/// The boxes that hold the misses, filled from the left.
class StrikeBoxes {
public:
    static constexpr int count = 8;

    explicit StrikeBoxes(forms::Container& table);

    int filled() const;
    bool areFull() const { return filled() == count; }

    void add(const QString& character);

    /// Fills every box at once, with one character of `word` each.
    void spell(QStringView word);
    void clear();

    void apply(const TableLook& look);

private:
    std::array<forms::Label, count> lblStrike;
    std::array<forms::Shape, count> frames;
};

} // namespace quillow
