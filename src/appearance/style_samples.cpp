/*
 * Sets out six letters with a line under each and leaves their look to applyLetterStyle(), fed
 * with the current state on every call.
 */
#include "appearance/style_samples.h"

#include "shared/fonts.h"
#include "shared/letter_style.h"

namespace quillow {
namespace {

// In twips: the last sample, 5, starts at 7800 and ends at 8535, within the frame's right edge at
// 8775.
int leftOf(int sample) {
    return 3000 + 960 * sample;
}

forms::Label::Design letterDesign(int sample) {
    return {.name = "lblSample",
            .box{leftOf(sample), 3120, 735, 615},
            .caption = QStringView(u"DISEÑO").at(sample),
            .font = rounded(26.25),
            .align = forms::Align::TopCentre};
}

forms::Line::Design underlineDesign(int sample) {
    return {.ends{{leftOf(sample), 3720}, {leftOf(sample) + 720, 3720}}, .width = 2};
}

} // namespace

StyleSamples::StyleSamples(forms::Container& window)
    : frame(window, {.box{2760, 2880, 6015, 1095}}),
      letters(forms::controlArray<forms::Label, count>(window, letterDesign)),
      underlines(forms::controlArray<forms::Line, count>(window, underlineDesign)) {}

void StyleSamples::apply(const GameState& state) {
    applyLetterStyle(letters, state);
}

} // namespace quillow
