#pragma once

#include "forms/controls/label.h"
#include "forms/controls/shape.h"
#include "shared/colors.h"
#include "shared/fonts.h"

namespace quillow {

/// The gallows, and the figure that grows on it with every miss.
class Gallows {
public:
    explicit Gallows(forms::Container& table);

    /// Shows one part of the figure for each of the first six misses.
    void showParts(int misses);

    void frighten();
    void calm();

    /// Takes the box away and lets the figure fall.
    void drop();

    /// The empty gallows, ready for a new game.
    void reset();

private:
    struct Pose;

    void takePose(const Pose& pose);
    void setFace(const QString& eyes, bool sweating);

    static constexpr QColor darkWood{64, 0, 0};
    static constexpr QColor rope{192, 192, 0};
    static constexpr QColor sweat{0, 0, 128};

    forms::Container& table;

    // From the back to the front. The parts that move get their place from a pose.
    forms::Shape frame{table, {.box{120, 1080, 3015, 3975}, .borderColor = navy}};
    forms::Shape Plataforma{table, {.box{240, 4680, 2775, 255}, .fillColor{128, 64, 0}, .borderWidth = 2}};
    /// The brace.
    forms::Line lnPalo1{table, {.ends{{960, 1800}, {1440, 1320}}, .color = darkWood, .width = 7}};
    /// The post.
    forms::Shape Palo1{table, {.box{840, 1320, 135, 3375}, .fillColor = darkWood, .borderWidth = 2}};
    /// The beam.
    forms::Shape Palo2{table, {.box{840, 1200, 1575, 135}, .fillColor = darkWood, .borderWidth = 2}};
    forms::Line prt2{table, {.name = "prt2", .width = 3}}; ///< The body.
    forms::Line prt3{table, {.name = "prt3", .width = 3}}; ///< The left arm.
    forms::Line prt5{table, {.name = "prt5", .width = 3}}; ///< The left leg.
    forms::Line prt6{table, {.name = "prt6", .width = 3}}; ///< The right leg.
    forms::Line prt4{table, {.name = "prt4", .width = 3}}; ///< The right arm.
    /// The box under the feet.
    forms::Shape prt8{table,
                      {.name = "prt8", .box{1680, 4320, 495, 375}, .fillColor{192, 64, 0}, .borderWidth = 2}};
    /// The knot.
    forms::Line LnSoga2{table, {.name = "LnSoga2", .color = rope, .width = 7}};
    /// The rope.
    forms::Line LnSoga1{table, {.ends{{1920, 1200}, {1920, 1800}}, .color = rope, .width = 5}};
    /// The head.
    forms::Shape prt1{table, {.name = "prt1", .fillColor = white, .borderWidth = 3, .circle = true}};
    // Three strokes of sweat beside the head.
    forms::Line Line4{table,
                      {.name = "Line4", .ends{{2040, 1800}, {2040, 1560}}, .color = sweat, .width = 2}};
    forms::Line Line6{table,
                      {.name = "Line6", .ends{{2160, 1920}, {2160, 1680}}, .color = sweat, .width = 2}};
    forms::Line Line5{table,
                      {.name = "Line5", .ends{{2100, 1620}, {2100, 1860}}, .color = sweat, .width = 2}};
    /// The face.
    forms::Label prt7{table, {.name = "prt7", .font = comicBold(12), .align = forms::Align::TopCentre}};
    // The two edges of the brace.
    forms::Line Line7{table, {.ends{{1340, 1320}, {960, 1695}}, .width = 2}};
    forms::Line Line9{table, {.ends{{960, 1880}, {1520, 1320}}, .width = 2}};
};

} // namespace quillow
