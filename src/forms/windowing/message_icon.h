#pragma once

#include "forms/controls/control.h"

namespace forms {

enum class MessageKind { Information, Exclamation, Critical, Question };

/// The sign beside a message, drawn from strokes so that it is sharp at any scale.
class MessageIcon : public Control<QWidget> {
public:
    MessageIcon(Container& parent, MessageKind kind) : Control(parent, "imgMessage", {}), m_kind(kind) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MessageKind m_kind;
};

} // namespace forms
