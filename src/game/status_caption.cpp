#include "game/status_caption.h"

#include "shared/fonts.h"

namespace quillow {
namespace {

using namespace std::chrono_literals;

QString captionOf(Status status, int marks) {
    switch (status) {
    case Status::Waiting:
        return ("NUEVO JUEGO " + QString(marks, u'>')).trimmed();
    case Status::Playing:
        return "JUGANDO" + QString(marks, u'.');
    case Status::Won:
        return "¡SALVADO!";
    case Status::Lost:
        break;
    }
    return lostCaption.toString();
}

} // namespace

StatusCaption::StatusCaption(forms::Form& table, const GameState& state)
    : lblGame(table, {.name = "lblGame",
                      .box{3600, 4340, 4335, 615},
                      .caption = captionOf(status, marks),
                      .font{.face = calibriFace, .points = 27.75, .italic = true}}),
      tmrSusp(table, 500ms,
              [this, &state] { showMarks(state.showAnimation ? (marks + 1) % (allMarks + 1) : allMarks); }) {}

void StatusCaption::set(Status newStatus) {
    status = newStatus;
    showMarks(allMarks);
}

void StatusCaption::showMarks(int count) {
    marks = count;
    lblGame.setText(captionOf(status, marks));
}

} // namespace quillow
