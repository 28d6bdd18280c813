#pragma once

namespace quillow {

class GameTable;

enum class Window { Splash, PlayerCount, Table, Answer, GroupPhrase, SoloPhrase, Design, Help, Credits };

/// How one window opens another without knowing its class.
class Navigator {
public:
    virtual ~Navigator() = default;

    /// Loads the window if it is not loaded, and brings it forward.
    virtual void show(Window window) = 0;

    /// Loads the table, unseen, if it is not loaded.
    virtual GameTable& table() = 0;
};

} // namespace quillow
