#include "phrase/theme_ring.h"

#include "shared/phrase_text.h"
#include "support/printers.h"

#include <QSet>

namespace quillow {
namespace {

TEST(ThemeCatalog, EveryEntryIsAPlayablePhraseAndNoThemeRepeatsOne) {
    QStringList differences;
    for (int theme = 1; theme <= themeCount; ++theme) {
        QSet<QString> entries;
        for (int index = 0; index < entriesPerTheme; ++index) {
            const QString entry = themeEntry(Catalog::Group, theme, index);
            EXPECT_TRUE(canBeOffered(entry) && holdsOnlyPhraseChars(entry) && entry.size() <= maxPhraseLength)
                << entry.toStdString();
            // A set drops repeats, so its size reaches entriesPerTheme only if all entries differ.
            entries += entry;
            if (const QString solo = themeEntry(Catalog::Solo, theme, index); solo != entry) {
                differences += entry + '>' + solo;
            }
        }
        EXPECT_EQ(entries.size(), entriesPerTheme);
    }
    // Lists every place where the two catalogues part, in catalogue order, so a change to just one
    // of them fails here.
    EXPECT_EQ(differences.join('|'), "POZOLE ROJO>POZOLE|AZOTEA>SOTEA|ABSCISA Y ORDENADA>ABSISA Y ORDENADA");
}

TEST(ThemeRing, TheMysteryThemeClosesIt) {
    struct Case {
        int number;
        bool mystery;
        int steps;
        QString expected;
    };
    for (const auto& [number, mystery, steps, expected] : std::vector<Case>{
             {1, false, 1, "ESTADO MEXICANO"},
             {15, false, 1, "????"},
             {1, false, -1, "????"},
             {7, true, 1, "COMIDA MEXICANA"},
             {7, true, -1, "ELEMENTO DE MATEMÁTICAS"},
             {1, true, 0, "????"},
         }) {
        GameState state{.themeNumber = number, .mysteryTheme = mystery};
        turnThemeRing(state, steps);
        EXPECT_EQ(selectedThemeText(state), expected);
    }
}

TEST(ThemeRing, TheMysteryThemeGivesEveryEntryTheSameChance) {
    constexpr int slices = 60; // A multiple of both counts.
    std::map<std::pair<int, int>, int> timesDrawn;
    // Runs through every pair of 60 by 60 evenly spaced numbers instead of sampling at random, so
    // the counts are exact: 3600 draws over 300 entries give 12 each.
    for (int cell = 0; cell < slices * slices; ++cell) {
        std::vector<int> numbers{cell / slices, cell % slices};
        const auto next = [&] {
            // Stays near the top of its slice but below 1: slice 59 gives 59.999 / 60. Only two
            // numbers are held, so a draw may ask for no more than two.
            const double number = (numbers.back() + 0.999) / slices;
            numbers.pop_back();
            return number;
        };
        GameState state{.mysteryTheme = true};
        const QString phrase = drawPhrase(state, Catalog::Group, next);
        ASSERT_EQ(phrase, themeEntry(Catalog::Group, state.themeNumber, state.wordIndex));
        ASSERT_EQ(state.theme, "????");
        ++timesDrawn[{state.themeNumber, state.wordIndex}];
    }
    EXPECT_EQ(timesDrawn.size(), 300);
    for (const auto& [entry, times] : timesDrawn) {
        EXPECT_EQ(times, slices * slices / 300);
    }
}

} // namespace
} // namespace quillow
