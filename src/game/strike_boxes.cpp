#include "game/strike_boxes.h"

#include "shared/fonts.h"

#include <algorithm>

namespace quillow {
namespace {

forms::Rect placeOf(int box) {
    return {3360 + 720 * box, 120, 615, 735};
}

forms::Label::Design boxDesign(int box) {
    return {.name = "lblStrike",
            .box = placeOf(box),
            .font = calibri(27.75),
            .align = forms::Align::TopCentre,
            .foreColor = white};
}

forms::Shape::Design frameDesign(int box) {
    return {.box = placeOf(box), .borderColor = box < 4 ? navy : black};
}

} // namespace

StrikeBoxes::StrikeBoxes(forms::Container& table)
    : lblStrike(forms::controlArray<forms::Label, count>(table, boxDesign)),
      frames(forms::controlArray<forms::Shape, count>(table, frameDesign)) {}

int StrikeBoxes::filled() const {
    const auto isFilled = [](const forms::Label& box) { return !box.text().isEmpty(); };
    return static_cast<int>(std::ranges::count_if(lblStrike, isFilled));
}

void StrikeBoxes::add(const QString& character) {
    lblStrike.at(filled()).setText(character);
}

void StrikeBoxes::spell(QStringView word) {
    Q_ASSERT(word.size() == count);
    for (int box = 0; box < count; ++box) {
        lblStrike[box].setText(word[box]);
    }
}

void StrikeBoxes::clear() {
    for (forms::Label& box : lblStrike) {
        box.setText({});
    }
}

void StrikeBoxes::apply(const TableLook& look) {
    for (forms::Label& box : lblStrike) {
        box.setBackColor(look.strikeBoxes);
    }
}

} // namespace quillow
