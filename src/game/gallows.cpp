/*
 * Moves, shows and hides the parts of the figure. A pose holds the few numbers that differ between
 * standing and hanging, and takePose works out the place of each moving part from them. Visibility
 * and face are set apart from the pose, so reset has to set all of them for a new game.
 */
#include "game/gallows.h"

namespace quillow {

/// In twips.
struct Gallows::Pose {
    int fall;      ///< How far the figure hangs below its standing place.
    int handReach; ///< How far each hand is from the body.
    int faceTop;
};

Gallows::Gallows(forms::Container& table) : table(table) {
    reset();
}

// Sets each part either way, so a lower count hides parts again, and a count above 6 looks like 6.
void Gallows::showParts(int misses) {
    prt1.setVisible(misses >= 1);
    prt7.setVisible(misses >= 1);
    LnSoga2.setVisible(misses >= 1);
    prt2.setVisible(misses >= 2);
    prt3.setVisible(misses >= 3);
    prt4.setVisible(misses >= 4);
    prt5.setVisible(misses >= 5);
    prt6.setVisible(misses >= 6);
}

void Gallows::frighten() {
    setFace("o o", true);
}

void Gallows::calm() {
    setFace("- -", false);
}

void Gallows::drop() {
    prt8.hide();
    // The neck goes from 2280 to 2400 and the feet from 4320 to 4440, below the top of the box
    // just hidden.
    takePose({.fall = 120, .handReach = 120, .faceTop = 1980});
    setFace("x x", false);
}

void Gallows::reset() {
    takePose({.fall = 0, .handReach = 240, .faceTop = 1800});
    calm();
    showParts(0);
    prt8.show();
}

void Gallows::takePose(const Pose& pose) {
    constexpr int spine = 1920;
    const forms::Point neck{spine, 2280 + pose.fall};
    const forms::Point hips{spine, 3120 + pose.fall};
    const int hands = 3240 + pose.fall;
    const int feet = 4320 + pose.fall;

    LnSoga2.setEnds({{spine - 60, neck.y}, {spine + 60, neck.y}});
    prt1.place({1560, 1680 + pose.fall, 735, 615});
    prt2.setEnds({neck, hips});
    prt3.setEnds({neck, {spine - pose.handReach, hands}});
    prt4.setEnds({neck, {spine + pose.handReach, hands}});
    prt5.setEnds({hips, {spine - 120, feet}});
    prt6.setEnds({hips, {spine + 120, feet}});
    prt7.place({1680, pose.faceTop, 495, 375});
}

void Gallows::setFace(const QString& eyes, bool sweating) {
    prt7.setText(eyes);
    Line4.setVisible(sweating);
    Line5.setVisible(sweating);
    Line6.setVisible(sweating);
}

} // namespace quillow
