#pragma once

#include "forms/controls/control.h"

#include <map>

class QMenuBar;

namespace forms {

enum class Frame {
    Splash,            ///< No border, no title bar, not in the task bar.
    Sizable,           ///< With minimize and close boxes.
    Fixed,             ///< With a close box.
    FixedWithoutClose, ///< The system's close command may still reach it.
    Dialog,            ///< Like `FixedWithoutClose`, and stays above its owner.
    Message,           ///< Like `Fixed`, stays above its owner, and holds the whole program.
};

/// The Qt window behind a form: its frame, its menu bar and its shortcut keys.
class TopLevel final : public QWidget, public Container {
public:
    TopLevel(Frame frame, Handler onCloseRequest);

    QWidget& surface() override { return *this; }

    Frame frame() const { return m_frame; }

    /// Created at first use.
    QMenuBar& menuBar();
    void addShortcut(Qt::Key key, Handler handler) { m_shortcuts[key] = std::move(handler); }

    /// Sizes the window so that `client`, which fills it below the menu bar, is `clientSize`.
    void fitAround(QWidget& client, QSize clientSize);

    /// Centres it on `owner`, or on the screen if there is none.
    void centreOn(const QWidget* owner);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    int menuBarHeight() const;

    Frame m_frame;
    Handler m_onCloseRequest;
    QMenuBar* m_menuBar = nullptr;
    QWidget* m_client = nullptr;
    std::map<int, Handler> m_shortcuts;
};

} // namespace forms
