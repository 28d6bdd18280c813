#pragma once

#include <QHash>
#include <QObject>

class QKeyEvent;

namespace forms {

/// Tells a held key from a new stroke, and drops a held Enter: each Enter moves the focus on, so it
/// would run through every window and question.
///
/// Where a repeat arrives as a release and a press, Qt's guess errs both ways: it misses one now and
/// then, and takes two strokes with no time between them for one. The events' times do not.
class KeyRepeat final : public QObject {
public:
    KeyRepeat();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Times {
        quint64 stroke = 0;
        quint64 release = 0;
    };

    bool isRepeat(const QKeyEvent& key);

    QHash<int, Times> m_keys;
};

} // namespace forms
