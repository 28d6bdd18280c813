#pragma once

#include <QHash>
#include <QObject>

class QKeyEvent;

namespace forms {

/// Tells a held key from a new stroke, and drops a held Enter: each Enter moves the focus on, so it
/// would run through every window and question.
///
/// On X11 a repeat arrives as a release and a press, and Qt's guess errs both ways: it misses one now
/// and then, and takes two strokes with no time between them for one. There the events' times decide.
/// On Wayland Qt makes the repeats itself: its flag is exact, and they all bear the first press's time.
class KeyRepeat final : public QObject {
public:
    /// `platform` is Qt's name for the window system.
    explicit KeyRepeat(const QString& platform);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Times {
        quint64 stroke = 0;
        quint64 release = 0;
    };

    bool isRepeatByItsTime(const QKeyEvent& key);

    bool m_qtGuesses;
    QHash<int, Times> m_keys;
};

} // namespace forms
