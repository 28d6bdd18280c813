#include "forms/input/composed_text.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace forms {
namespace {

bool startsComposition(int key) {
    return key == Qt::Key_Multi_key || (key >= Qt::Key_Dead_Grave && key <= Qt::Key_Dead_Longsolidusoverlay);
}

} // namespace

ComposedText::ComposedText() {
    QCoreApplication::instance()->installEventFilter(this);
}

bool ComposedText::eventFilter(QObject* watched, QEvent* event) {
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (isKey && watched->isWindowType() && event->spontaneous()) {
        follow(static_cast<QKeyEvent&>(*event));
    } else if (event->type() == QEvent::InputMethod && watched->isWidgetType()) {
        hold(static_cast<QWidget&>(*watched), static_cast<QInputMethodEvent&>(*event));
    }
    return false;
}

void ComposedText::hold(const QWidget& receiver, QInputMethodEvent& event) {
    if (event.commitString().isEmpty()) {
        return;
    }
    m_waiting.push_back({receiver.window()->windowHandle(), event.commitString()});
    event.setCommitString({}, event.replacementStart(), event.replacementLength());
    // If no release claims the text, it follows the keys that are queued now. On Wayland they come
    // only in the event loop's next turn, behind what is posted here, so it waits for the one after.
    post([this] { post([this] { typeOldest(); }); });
}

void ComposedText::post(Handler handler) {
    QMetaObject::invokeMethod(this, std::move(handler), Qt::QueuedConnection);
}

void ComposedText::follow(const QKeyEvent& event) {
    const quint32 key = event.nativeScanCode() != 0 ? event.nativeScanCode() : event.key();
    if (event.type() == QEvent::KeyPress) {
        m_keysDown.insert(key);
    } else if (!m_keysDown.remove(key)) {
        followSwallowed(event.key());
    }
}

// A dead key let go after its AltGr is released as a plain key, and claims the text. Every text takes
// two keys at least, so of two such releases running only the first may claim one.
void ComposedText::followSwallowed(int key) {
    m_justClaimed = !m_justClaimed && !startsComposition(key) && !m_waiting.empty();
    if (m_justClaimed) {
        typeOldest();
    }
}

void ComposedText::typeOldest() {
    if (m_waiting.empty()) {
        return;
    }
    const Waiting oldest = std::move(m_waiting.front());
    m_waiting.pop_front();
    for (const char32_t character : oldest.text.toUcs4()) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, {}, QString::fromUcs4(&character, 1));
        if (oldest.window) {
            QCoreApplication::sendEvent(oldest.window, &press);
        }
    }
}

} // namespace forms
