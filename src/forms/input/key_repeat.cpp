/*
 * Looks at keys from the window system as they reach a window and decides whether each is a
 * repeat. A held Enter ends here, a key whose flag is right passes, and one whose flag is wrong is
 * replaced by a corrected copy. The copy is not spontaneous, so the filter lets it through.
 */
#include "forms/input/key_repeat.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace forms {
namespace {

// In milliseconds.
constexpr quint64 shortestRepeatDelay = 100;
constexpr quint64 longestGapInRepeat = 1;

} // namespace

KeyRepeat::KeyRepeat(const QString& platform) : m_qtGuesses(platform == u"xcb") {
    QCoreApplication::instance()->installEventFilter(this);
}

bool KeyRepeat::eventFilter(QObject* watched, QEvent* event) {
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (!isKey || !watched->isWindowType() || !event->spontaneous()) {
        return false;
    }
    const auto& key = static_cast<QKeyEvent&>(*event);
    const bool repeat = m_qtGuesses ? isRepeatByItsTime(key) : key.isAutoRepeat();
    if (repeat && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)) {
        return true;
    }
    if (repeat == key.isAutoRepeat()) {
        return false;
    }
    QKeyEvent corrected(key.type(), key.key(), key.modifiers(), key.text(), repeat);
    QCoreApplication::sendEvent(watched, &corrected);
    return true;
}

bool KeyRepeat::isRepeatByItsTime(const QKeyEvent& key) {
    Times& times = m_keys[key.key()];
    const quint64 now = key.timestamp();
    const bool downLongEnough = now - times.stroke >= shortestRepeatDelay;
    if (key.type() == QEvent::KeyRelease) {
        times.release = now;
        return downLongEnough && key.isAutoRepeat();
    }
    // A press at 1000 and a release and press at 1500 make a repeat, and the stroke stays at 1000.
    // Had the pair come at 1050, it would be a new stroke.
    const bool repeat = downLongEnough && (key.isAutoRepeat() || now - times.release <= longestGapInRepeat);
    if (!repeat) {
        times.stroke = now;
    }
    return repeat;
}

} // namespace forms
