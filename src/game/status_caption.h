#pragma once

#include "forms/controls/label.h"
#include "forms/windowing/form.h"
#include "forms/windowing/timer.h"
#include "game/table_look.h"
#include "shared/game_state.h"

namespace quillow {

enum class Status { Waiting, Playing, Won, Lost };

/// Also what a wrong whole answer spells across the strike boxes.
inline constexpr QStringView lostCaption = u"¡MUERTO!";

/// Says how the game stands. While it waits or plays, its three trailing marks can be animated.
class StatusCaption {
public:
    StatusCaption(forms::Form& table, const GameState& state);

    Status get() const { return status; }
    void set(Status newStatus);
    bool isOver() const { return status == Status::Won || status == Status::Lost; }

    void apply(const TableLook& look) { lblGame.setForeColor(look.statusText); }

private:
    static constexpr int allMarks = 3;

    void showMarks(int count);

    Status status = Status::Waiting;
    int marks = allMarks;
    forms::Label lblGame;
    forms::Timer tmrSusp;
};

} // namespace quillow
