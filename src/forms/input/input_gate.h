#pragma once

#include <QObject>

class QWindow;

namespace forms {

class Desktop;
class Form;

/// Keeps input from windows that are disabled, closed or behind a message box.
///
/// The window system moves the focus some time after a window opens or closes. Keys typed meanwhile
/// arrive at the old window, where Qt's own modality would drop them; here they are passed on.
class InputGate final : public QObject {
public:
    explicit InputGate(Desktop& desktop);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Says whether the event ends here.
    bool divert(Form& form, QWindow& window, QEvent& event);
    void activateStandIn(Form& form);

    Desktop& m_desktop;
};

} // namespace forms
