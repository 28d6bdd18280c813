/*
 * Builds the message box as a form of its own, sized to its text, and shows it without waiting for
 * the answer. The buttons, Escape and the close box all lead to one method, which closes the box
 * and then runs the caller's handler if the answer was accepting.
 */
#include "forms/windowing/message_box.h"

#include "forms/controls/button.h"
#include "forms/controls/label.h"
#include "forms/controls/shape.h"
#include "forms/windowing/desktop.h"

namespace forms {
namespace {

constexpr Font messageFont{};
constexpr int textLeft = 1020;
constexpr int boxHeight = 1860;
constexpr int stripTop = 1110;
constexpr int margin = 180;
constexpr Size buttonSize{1320, 390};

int widthFor(const QString& text) {
    const int textWidth = QFontMetrics(messageFont.toQFont()).horizontalAdvance(text) * twipsPerPixel;
    // The right side gets two margins: a text 3000 wide gives 1020 + 3000 + 360 = 4380, while one
    // of 1000 gets the minimum, 4200.
    return std::max(textLeft + textWidth + 2 * margin, 4200);
}

class MessageWindow final : public Form {
public:
    MessageWindow(Desktop& desktop, Form& owner, MessageKind kind, const QString& text, Handler onAccepted)
        : Form(desktop, {"messageBox", desktop.title(), {widthFor(text), boxHeight}, Frame::Message}),
          m_asker(owner), m_onAccepted(std::move(onAccepted)), m_width(widthFor(text)), m_icon(*this, kind) {
        m_icon.place({330, 315, 480, 480});
        m_text.setText(text);
        if (kind == MessageKind::Question) {
            m_accept.emplace(*this, buttonAt(2, "cmdYes", "Sí"));
            m_refuse.emplace(*this, buttonAt(1, "cmdNo", "No"));
            m_refuse->onClick = [this] { answer(false); };
        } else {
            m_accept.emplace(*this, buttonAt(1, "cmdAccept", "Aceptar"));
        }
        m_accept->onClick = [this] { answer(true); };
        m_accept->setFocus();
        topLevel().addShortcut(Qt::Key_Escape, [this] { closeRequested(); });
    }

private:
    Button::Design buttonAt(int placeFromRight, const char* name, const QString& caption) const {
        // Places count from the right edge, starting at 1. In a box 4200 wide, place 1 starts at
        // 4200 - 1500 = 2700 and place 2 at 1200.
        const int left = m_width - placeFromRight * (buttonSize.width + margin);
        return {name, {left, stripTop + margin, buttonSize.width, buttonSize.height}, caption, messageFont};
    }

    // Without a refusing button there is nothing to refuse, so closing counts as accepting and the
    // handler still runs.
    void closeRequested() override { answer(!m_refuse); }

    void answer(bool accepted) {
        m_asker.activate();
        // Comes before the handler, which may open the next message: while this box is loaded, the
        // desktop would return it instead of making a new one. The object outlives the call, as
        // the desktop only retires it.
        unload();
        if (accepted) {
            fire(m_onAccepted);
        }
    }

    Form& m_asker;
    Handler m_onAccepted;
    // Must stay ahead of the label and the strip, whose initializers read it.
    int m_width;
    MessageIcon m_icon;
    Label m_text{*this,
                 {.name = "lblMessage",
                  .box{textLeft, 315, m_width - textLeft - margin, 480},
                  .font = messageFont,
                  .align = Align::MiddleLeft}};
    Shape m_strip{*this,
                  {.box{0, stripTop, m_width, boxHeight - stripTop},
                   .fillColor = buttonFace,
                   .borderColor = buttonFace}};
    std::optional<Button> m_accept;
    std::optional<Button> m_refuse;
};

} // namespace

void showMessage(Form& owner, MessageKind kind, const QString& text, Handler onClosed) {
    owner.desktop().load<MessageWindow>(owner, kind, text, std::move(onClosed)).show(&owner);
}

void askYesNo(Form& owner, const QString& question, Handler onYes) {
    showMessage(owner, MessageKind::Question, question, std::move(onYes));
}

} // namespace forms
