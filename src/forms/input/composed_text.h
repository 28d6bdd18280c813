#pragma once

#include "forms/handler.h"

#include <QInputMethodEvent>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWindow>

#include <deque>

namespace forms {

/// Turns what dead keys and input methods compose into ordinary key presses, in the order typed.
///
/// An input method hands its text over at once, ahead of any keys still queued, as they are after
/// a clip. It swallows only the presses of the keys that made the text: their releases travel in
/// the queue, and so mark the text's place.
class ComposedText final : public QObject {
public:
    ComposedText();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Waiting {
        QPointer<QWindow> window;
        QString text;
    };

    void hold(const QWidget& receiver, QInputMethodEvent& event);
    void post(Handler handler);
    void follow(const QKeyEvent& event);
    void followSwallowed(int key);
    void typeOldest();

    std::deque<Waiting> m_waiting;
    QSet<quint32> m_keysDown;
    bool m_justClaimed = false;
};

} // namespace forms
