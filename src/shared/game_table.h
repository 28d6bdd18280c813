#pragma once

#include "forms/drawing/picture.h"

namespace quillow {

/// What other windows do to the game table.
class GameTable {
public:
    virtual ~GameTable() = default;

    /// Writes into the theme box.
    virtual void setThemeText(const QString& text) = 0;

    /// Takes control back, with a new phrase in `GameState`. A drawn phrase starts its round at
    /// once; a typed one waits for its theme.
    virtual void takeOverPhrase() = 0;

    /// Takes control back from a phrase window that was closed without a phrase.
    virtual void cancelGame() = 0;

    /// Takes control back: enabled, in front and with the keyboard.
    virtual void resume() = 0;

    virtual forms::Picture picture() const = 0;
    virtual void setPicture(const forms::Picture& picture) = 0;
};

} // namespace quillow
