#pragma once

#include "forms/controls/button.h"
#include "forms/controls/label.h"
#include "forms/controls/text_box.h"
#include "shared/colors.h"
#include "shared/fonts.h"
#include "shared/phrase_text.h"

namespace forms {
class Form;
}

namespace quillow {

/// The phrase box, as it looks in every window that has one.
inline constexpr forms::TextBox::Design phraseBoxDesign{.name = "txtWord",
                                                        .box{120, 390, 9015, 405},
                                                        .font = rounded(14.25),
                                                        .foreColor = navy,
                                                        .maxLength = maxPhraseLength,
                                                        .bordered = true};

/// Where a phrase or a whole answer is typed: the filtered box, its counter and the rules of its OK.
class PhraseEntry {
public:
    PhraseEntry(forms::Form& form, forms::Button& cmdOk);

    void refreshCounter();

    /// Upper-cases the box and says whether its text may be taken. A symbol gets a message.
    bool validate();

    forms::TextBox txtWord;

private:
    forms::Form& form;
    forms::Label lblLettersLimit;
};

} // namespace quillow
