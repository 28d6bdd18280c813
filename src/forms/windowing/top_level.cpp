/*
 * Makes the bare Qt window for a frame kind, lays its client out below an optional menu bar, and
 * hands key presses and close requests to handlers. The bar's height is added to the window in
 * fitAround and taken off the client again in resizeEvent, so a menu bar created after fitAround
 * makes the client smaller than was asked.
 */
#include "forms/windowing/top_level.h"

#include <QMenuBar>
#include <QScreen>

namespace forms {
namespace {

Qt::WindowFlags flagsOf(Frame frame) {
    const Qt::WindowFlags titled = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    const Qt::WindowFlags closable = titled | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    switch (frame) {
    case Frame::Splash: // Not Qt::SplashScreen, which window managers refuse to close.
        return Qt::Tool | Qt::FramelessWindowHint;
    case Frame::Sizable:
        return closable | Qt::Window | Qt::WindowMinimizeButtonHint;
    case Frame::Fixed:
        return closable | Qt::Window;
    case Frame::FixedWithoutClose:
        return titled | Qt::Window;
    case Frame::Dialog:
        return titled | Qt::Dialog;
    case Frame::Message:
        return closable | Qt::Dialog;
    }
    return {};
}

} // namespace

TopLevel::TopLevel(Frame frame, Handler onCloseRequest)
    : QWidget(nullptr, flagsOf(frame)), m_frame(frame), m_onCloseRequest(std::move(onCloseRequest)) {}

QMenuBar& TopLevel::menuBar() {
    if (m_menuBar == nullptr) {
        m_menuBar = new QMenuBar(this);
        // Keeps the bar inside this window on every platform, which the height sums rely on.
        m_menuBar->setNativeMenuBar(false);
    }
    return *m_menuBar;
}

int TopLevel::menuBarHeight() const {
    return m_menuBar != nullptr ? m_menuBar->sizeHint().height() : 0;
}

void TopLevel::fitAround(QWidget& client, QSize clientSize) {
    m_client = &client;
    const QSize whole = clientSize + QSize(0, menuBarHeight());
    if (m_frame == Frame::Sizable) {
        // Drops a maximized or full-screen state, which would work against the new size, but
        // leaves a minimized window minimized.
        setWindowState(windowState() & Qt::WindowMinimized);
        resize(whole);
    } else {
        setFixedSize(whole);
    }
}

void TopLevel::centreOn(const QWidget* owner) {
    constexpr int titleBarRoom = 32;
    const QRect available = (owner != nullptr ? owner->screen() : screen())->availableGeometry();
    QRect place = rect();
    place.moveCenter(owner != nullptr ? owner->geometry().center() : available.center());

    // The owner may hang over the edge of the screen.
    place.moveRight(std::min(place.right(), available.right()));
    place.moveBottom(std::min(place.bottom(), available.bottom()));
    place.moveLeft(std::max(place.left(), available.left()));
    // Left and top are limited last, so a window too large for the screen keeps its upper left
    // corner in view. The geometry leaves out the title bar, hence the extra room: with the
    // available top at 0, a top of -10 becomes 32.
    place.moveTop(std::max(place.top(), available.top() + titleBarRoom));
    setGeometry(place);
}

void TopLevel::resizeEvent(QResizeEvent* /*event*/) {
    if (m_menuBar != nullptr) {
        m_menuBar->setGeometry(0, 0, width(), menuBarHeight());
    }
    if (m_client != nullptr) {
        m_client->setGeometry(rect().adjusted(0, menuBarHeight(), 0, 0));
    }
}

// Qt's shortcuts go to whichever window is active, past the input gate; these follow the keys.
void TopLevel::keyPressEvent(QKeyEvent* event) {
    const auto shortcut = m_shortcuts.find(event->key());
    if (shortcut != m_shortcuts.end() && event->modifiers() == Qt::NoModifier && !event->isAutoRepeat()) {
        shortcut->second();
    }
}

void TopLevel::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open, and the handler decides what happens next.
    event->ignore();
    m_onCloseRequest();
}

} // namespace forms
