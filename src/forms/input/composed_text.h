#pragma once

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
/// a clip. It swallows only the press of the key that completed the text: the release travels in
/// the queue, and so marks the text's place.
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
    void follow(const QKeyEvent& event);
    void typeOldest();

    std::deque<Waiting> m_waiting;
    QSet<quint32> m_keysDown;
};

} // namespace forms
