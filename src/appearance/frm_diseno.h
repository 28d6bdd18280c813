/*
 * Lays out the design window in twips and holds what its handlers share. Controls are created in
 * the order of their declarations, and later ones cover earlier ones, so that order is also the
 * stacking order: panels and bands come before what stands on them. Handlers write the player's
 * choices into the shared state, and the samples are drawn from it. The state and the navigator
 * are held by reference and must outlive the window.
 */
#pragma once

#include "appearance/background_settings_file.h"
#include "appearance/style_samples.h"
#include "forms/controls/button.h"
#include "forms/controls/check_box.h"
#include "forms/controls/file_list.h"
#include "forms/controls/folder_list.h"
#include "forms/controls/image.h"
#include "forms/windowing/form.h"
#include "forms/windowing/timer.h"
#include "shared/colors.h"
#include "shared/fonts.h"
#include "shared/navigator.h"

namespace quillow {

/// The design window: the table's background picture and the style of its letters. Every choice
/// takes effect at once; "GUARDAR" stores the background for the next run.
class frmDiseno final : public forms::Form {
public:
    frmDiseno(forms::Desktop& desktop, GameState& state, Navigator& navigator, const QString& settingsPath);

private:
    forms::OptionButton& optionOf(LetterStyle style);
    void chooseStyle(LetterStyle style);
    void chooseFile();
    // An empty path with an empty picture stands for no background.
    void chooseBackground(const QString& path, const forms::Picture& picture);
    // Changes this window alone, neither the table nor the state.
    void preview(const forms::Picture& picture);
    void save();
    void leave();

    GameState& state;
    Navigator& navigator;
    BackgroundSettingsFile settingsFile;

    /// The folders.
    forms::FolderList Dir1{*this, {"Dir1", {120, 120, 2535, 1350}, rounded(8.25)}};
    /// The pictures in the current folder.
    forms::FileList File1{*this, {"File1", {120, 1440, 2535, 1290}, rounded(8.25), "*.jpg"}};
    /// The preview.
    forms::Image Image1{*this, {"Image1", {2760, 120, 6015, 2655}}};
    // Has the same box as the preview and comes after it, so that the frame lies over the
    // picture's edge.
    forms::Shape previewFrame{*this, {.box{2760, 120, 6015, 2655}}};
    /// Removes the background.
    forms::Label cmdNormal{*this,
                           {.name = "cmdNormal",
                            .box{8280, 240, 375, 375},
                            .caption = "X",
                            .font = rounded(15.75),
                            .align = forms::Align::TopCentre,
                            .backColor = white}};
    // A label paints no border, so the frame around the X is a shape of its own.
    forms::Shape shpNormal{*this, {.box{8280, 240, 375, 375}}};

    StyleSamples samples{*this};
    // Starts at 3960, while the samples' frame above ends at 2880 + 1095 = 3975. The overlap of 15
    // twips, one pixel at 96 dpi, makes the two borders meet in one line.
    forms::Shape checkBand{*this, {.box{2760, 3960, 6015, 375}, .fillColor = white}};
    forms::CheckBox cmdTrans{*this,
                             {"cmdTrans", {2880, 4020, 2295, 255}, "Letras Transparentes", rounded(9)}};
    // Must stay ahead of the three options, which stand on it.
    forms::Shape stylePanel{
        *this, {.box{120, 2880, 2535, 2055}, .fillColor = white, .borderColor = forms::windowFrame}};
    // The three letter styles.
    forms::OptionButton Option1{*this, {"Option1", {240, 3000, 2295, 555}, "Normal", rounded(12)}};
    forms::OptionButton Option2{*this,
                                {.name = "Option2",
                                 .box{240, 3600, 2295, 555},
                                 .caption = "Colores",
                                 .font = rounded(12),
                                 .backColor = green}};
    forms::OptionButton Option3{*this,
                                {.name = "Option3",
                                 .box{240, 4200, 2295, 525},
                                 .caption = "Umbrane",
                                 .font = rounded(12),
                                 .foreColor = white,
                                 .backColor = black}};
    forms::Button cmdOk{*this,
                        {.name = "cmdOk",
                         .box{2760, 4425, 6015, 510},
                         .caption = "GUARDAR",
                         .font = rounded(14.25),
                         .backColor = idleBlue}};
    // The check box only sets the flag in the state; this timer carries it to the samples.
    // Declared last, it is destroyed first and cannot run on samples that are gone.
    forms::Timer tmrStyle{*this, std::chrono::milliseconds(100), [this] { samples.apply(state); }};
};

} // namespace quillow
