/*
 * Plays the game with random but repeatable input and checks its rules after each event. One
 * generator, seeded per player, feeds both the player's choices and the game's own random numbers,
 * so a seed replays the same run. The test alternates act(), which does one thing to one window,
 * with check(), which compares the screen with the game state and with what was seen before. When
 * a game ends, the next seed starts another until the budget of events is spent.
 */
#include "game/frm_quillow.h"
#include "support/files.h"
#include "support/game_test.h"

#include <QApplication>
#include <QRegularExpression>

#include <random>

namespace quillow {
namespace {

/// Does anything a player could, in any order, and checks after each event what must always hold.
class RandomPlayer : public Simulation {
public:
    explicit RandomPlayer(unsigned seed) : dice(seed) {
        // Gives 0 to 0.999, never 1, from the same generator that picks the events.
        random = [this] { return below(1000) / 1000.0; };
        qputenv("HOME", QFile::encodeName(folder.path()));
        writeFile(folder.filePath("damaged.jpg"), "?");
        QImage photo(8, 8, QImage::Format_RGB32);
        photo.fill(Qt::gray);
        photo.save(folder.filePath("photo.jpg"));
        game.show(Window::Splash);
    }

    // One roll of 0 to 99 picks the kind of event, and the branches are tried in order: 38 rolls
    // type, 7 press a special key, 2 paste and 28 use the mouse. Rolls 75 to 77 need the table for
    // its menu; without it they fall through and let time pass, as do the rolls from 79 up.
    void act() {
        QWidget& target = chooseWindow();
        const int roll = below(100);
        if (roll < 38) {
            typeSomething(target);
        } else if (roll < 45) {
            press(oneOf(otherKeys), {}, &target);
        } else if (roll < 47) {
            paste(oneOf<QString>({"sol", "a!", " a", "7", QString(50, u'ñ'), "", "<b>&"}), &target);
        } else if (roll < 75) {
            point(target, roll);
        } else if (roll < 78 && findWindow("frmQuillow") != nullptr) {
            chooseMenuItem(oneOf(below(20) == 0 ? leavingItems : stayingItems));
        } else if (roll == 78 && (target.objectName() != "frmQuillow" || below(10) == 0)) {
            requestClose(target);
        } else {
            clock.advance(1ms * below(250));
        }
    }

    void check() {
        // Exactly one of the two must hold: ended with no window left, or running with at least
        // one.
        ASSERT_NE(ended, !visibleWindows().empty()) << "the program has ended or has a window";
        if (findWindow("frmQuillow") == nullptr) {
            // Without a table there is no round, so an old result must not be compared with the
            // next table's.
            outcome.clear();
            return;
        }
        ASSERT_EQ(turn(), QString("Jugador %1").arg(state.currentPlayer));
        const bool dialogOpen = findWindow("frmWord") || findWindow("frmWord2") || findWindow("frmWTime");
        ASSERT_EQ(dynamic_cast<frmQuillow&>(game.table()).isEnabled(), !dialogOpen);
        checkOutcome();
        checkBoard();
    }

    std::map<QString, int> outcomes;

private:
    // Compares the result on show with the one seen at the last check. A result may appear or
    // vanish, but may not turn straight into another.
    void checkOutcome() {
        const QString now = status().startsWith(u'¡') ? status() : QString();
        ASSERT_TRUE(outcome.isEmpty() || now.isEmpty() || now == outcome) << "a round ends one way";
        ASSERT_EQ(now == "¡MUERTO!", onTable("lblRe").isVisible());
        ASSERT_FALSE(now == "¡SALVADO!" && (strikes().size() == 8 || board().contains('_')));
        ASSERT_FALSE(!now.isEmpty() && onTable("txtLetter").isEnabled());
        // Counts a result when it appears, not again at each check while it stays on show.
        outcomes[now] += now != outcome ? 1 : 0;
        outcome = now;
    }

    // A visible cell must hold the phrase's own character at that place, never a space, and before
    // a win that character must have been tried.
    void checkBoard() {
        if (state.phrase.isEmpty()) {
            tried.clear();
        }
        const auto cells = controls<QLabel>("frmQuillow", "lblLetter");
        for (int cell = 0; cell < maxPhraseLength; ++cell) {
            if (cells[cell]->isVisible()) {
                const QString shown = cells[cell]->text();
                ASSERT_EQ(shown, state.phrase.mid(cell, 1));
                ASSERT_NE(shown, " ");
                ASSERT_TRUE(outcome == "¡SALVADO!" || tried.contains(shown)) << "an untried letter shows";
            }
        }
        tried += captionOnTable("txtLetter").toUpper(); // It can be guessed by the next event.
    }

    void typeSomething(QWidget& target) {
        // Types the entire phrase one time in four, since random single keys would hardly ever
        // spell it.
        if (target.objectName() == "frmWTime" && below(4) == 0) {
            type(state.phrase, &target);
        } else if (below(5) < 2) {
            type("\r", &target);
        } else {
            // One time in three the key comes from rare letters, digits, signs and backspaces.
            // Otherwise it comes from common letters and the phrase's own, which lets rounds be
            // won.
            const QString keys = below(3) == 0 ? "bcdfgjkqvwxyzÑ059 .é\b\b" : "aeiosl" + state.phrase;
            type(keys.at(below(keys.size())), &target);
        }
    }

    // Picks the window itself or one of its visible controls with a fitting name. The roll is the
    // one act() drew, here 47 to 74: up to 55 hovers, 56 and 57 double-click, and the rest click.
    void point(QWidget& target, int roll) {
        std::vector<QWidget*> spots{&target};
        for (QWidget* child :
             target.findChildren<QWidget*>(QRegularExpression("^(cmd|txt|Option|Check|File|lbl[CMP])"))) {
            if (child->isVisible()) {
                spots.push_back(child);
            }
        }
        QWidget& spot = *oneOf(spots);
        const QPoint position(below(spot.width()), below(std::min(spot.height(), 40)));
        if (roll < 56) {
            hover(spot, position);
        } else if (roll < 58) {
            doubleClick(spot);
        } else if (spot.objectName() != "cmdGame" || !state.roundActive || below(8) == 0) {
            click(spot, position);
        }
    }

    static std::vector<QWidget*> visibleWindows() {
        std::vector<QWidget*> windows;
        for (const char* name : {"frmInicio", "frmMenu", "frmQuillow", "frmWTime", "frmWord", "frmWord2",
                                 "frmDiseno", "frmAyuda", "frmAcerca", "messageBox"}) {
            if (QWidget* found = findWindow(name)) {
                windows.push_back(found);
            }
        }
        return windows;
    }

    /// Mostly the window in front, or no round would ever be played to its end.
    QWidget& chooseWindow() {
        QWidget* active = QApplication::activeWindow();
        // The help and about windows, whose names begin with frmA, do not count as played, or the
        // player would linger there. A choice among the visible windows is made instead, as it is
        // in one of six other cases.
        const bool isPlayed =
            active != nullptr && active->isVisible() && !active->objectName().startsWith("frmA");
        return isPlayed && below(6) != 0 ? *active : *oneOf(visibleWindows());
    }

    // Gives 0 to limit - 1, so the limit must not be 0. An empty list in oneOf() would break that;
    // check() guarantees a visible window while the game runs.
    int below(qsizetype limit) { return static_cast<int>(dice() % limit); }

    template <class Item>
    Item oneOf(const std::vector<Item>& items) {
        return items[below(std::ssize(items))];
    }

    const std::vector<Qt::Key> otherKeys{Qt::Key_Tab,    Qt::Key_Space, Qt::Key_Escape, Qt::Key_Left,
                                         Qt::Key_Delete, Qt::Key_Home,  Qt::Key_End,    Qt::Key_F2,
                                         Qt::Key_F3,     Qt::Key_F4};
    const std::vector<QString> stayingItems{"mnuMenuNew",    "mnuMenuLessons", "mnuMenuAuto", "mnuMenuTime",
                                            "mnuMenuColors", "mnuHelpAyuda",   "mnuHelpAbout"};
    // The repeats are weights: three of four picks go back to the menu and one exits.
    const std::vector<QString> leavingItems{"mnuMenuBack", "mnuMenuBack", "mnuMenuBack", "mnuMenuExit"};
    std::mt19937 dice;
    QString outcome;
    QString tried;
};

// A variable that is set but holds no number counts as 0.
int setting(const char* name, int usual) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : usual;
}

// For a longer run, or to repeat a failure: RANDOM_PLAY_SEED=7 RANDOM_PLAY_EVENTS=1000000.
TEST(RandomPlay, BreaksNoRule) {
    int eventsLeft = setting("RANDOM_PLAY_EVENTS", 8000);
    int wins = 0;
    int losses = 0;
    for (int seed = setting("RANDOM_PLAY_SEED", 1); eventsLeft > 0; ++seed) {
        std::cout << "seed " << seed << std::endl; // Before the run, for a crash to leave it behind.
        RandomPlayer player(seed);
        for (int event = 0; !player.ended && eventsLeft > 0; ++event, --eventsLeft) {
            player.act();
            ASSERT_NO_FATAL_FAILURE(player.check()) << "seed " << seed << ", event " << event;
        }
        wins += player.outcomes["¡SALVADO!"];
        losses += player.outcomes["¡MUERTO!"];
    }
    std::cout << wins << " rounds won, " << losses << " lost\n";
    // A run in which no round was won, or none lost, has not reached the rules about results, so
    // it fails.
    EXPECT_GT(wins, 0);
    EXPECT_GT(losses, 0);
}

} // namespace
} // namespace quillow
