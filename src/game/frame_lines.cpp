/*
 * Colours both dividing lines and lets a flash end itself: the timer's tick calls hold, which
 * stops the timer.
 */
#include "game/frame_lines.h"

namespace quillow {

using namespace std::chrono_literals;

FrameLines::FrameLines(forms::Form& table)
    : Line1(table, {.name = "Line1", .ends{{3240, 90}, {3240, 5040}}, .width = 5}),
      Line2(table, {.name = "Line2", .ends{{120, 960}, {12150, 960}}, .width = 5}),
      tmrStrike(
          table, 400ms, [this] { hold(restLook.frameLines); }, forms::Timer::Starts::Stopped) {}

void FrameLines::flash(const QColor& color) {
    // Also stops a running timer, so that start counts the full 400 ms again.
    hold(color);
    tmrStrike.start();
}

void FrameLines::hold(const QColor& color) {
    tmrStrike.stop();
    Line1.setColor(color);
    Line2.setColor(color);
}

} // namespace quillow
