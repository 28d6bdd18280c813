/*
 * Opens the help window and the credits from the table's menu and checks their contents. The help
 * window keeps its own state and goes on working after the table has closed.
 */
#include "help/help_texts.h"
#include "support/game_test.h"

#include <QRegularExpression>
#include <QTextEdit>

namespace quillow {
namespace {

using Help = GameTest;

TEST_F(Help, TheCausesPanelLastsAsLongAsTheWindowWhichOutlivesTheTable) {
    // Looks the panel up afresh on each call, since the window is closed and opened again in
    // between.
    const auto panelShows = [] { return control("frmAyuda", "Frame1").isVisible(); };
    openTable(1);
    press(Qt::Key_F1);
    click(control("frmAyuda", "lblClick1"));
    // Asking for help again while it is open must not reset the panel.
    chooseMenuItem("mnuHelpAyuda");
    EXPECT_TRUE(panelShows());
    requestClose(window("frmAyuda"));
    chooseMenuItem("mnuHelpAyuda");
    EXPECT_FALSE(panelShows());

    chooseMenuItem("mnuMenuBack");
    click(control("frmAyuda", "lblClick1"));
    click(control("frmAyuda", "lblClick2"));
    EXPECT_FALSE(panelShows());
}

TEST_F(Help, TheFourthCauseNamesTheRealSettingsFile) {
    openTable(1);
    press(Qt::Key_F1);
    const QStringList lines = control<QTextEdit>("frmAyuda", "Text2").toPlainText().split('\n');
    // The line count is checked first, because the indexes below would otherwise run past the end.
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[12], "HAGA UNO EN \"" + folder.filePath("config") + "\" (SIN CARPETA), ");
    EXPECT_EQ(lines[13], "CON EL NOMBRE: \"Quillow.txt\" .");
}

TEST_F(Help, TheCreditsShowTheVersionAndARevisionOnlyIfThereIsOne) {
    EXPECT_EQ(versionCaption({10, 12, 0}), "Versión 10.12");
    // A revision goes into the fourth place, with a 0 filling the third.
    EXPECT_EQ(versionCaption({3, 5, 7}), "Versión 3.5.0.7");

    openTable(1);
    chooseMenuItem("mnuHelpAbout");
    EXPECT_TRUE(control<Label>("frmAcerca", "Label2").text().contains(QRegularExpression("^Versión [1-9]")));
}

} // namespace
} // namespace quillow
