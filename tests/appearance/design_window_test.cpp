/*
 * Drives the design window through clicks and keys, and reads back single pixels, the table's
 * state and the settings file. The fixture puts two photos of one flat colour, a damaged picture
 * and a text file into a temporary folder and makes it HOME, where the window's file list starts.
 * One pixel is therefore enough to tell which photo is on show. A test that needs a stored
 * background must write it before opening the table and then the window.
 */
#include "forms/controls/file_list.h"
#include "forms/controls/folder_list.h"
#include "shared/game_table.h"
#include "support/files.h"
#include "support/game_test.h"

namespace quillow {
namespace {

// Greys come through JPEG unchanged.
constexpr QColor dark{64, 64, 64};
constexpr QColor light{192, 192, 192};

class DesignWindow : public GameTest {
protected:
    DesignWindow() {
        // The folder list starts from HOME, so the tests see these files and not those of whoever
        // runs them.
        qputenv("HOME", QFile::encodeName(folder.path()));
        writePhoto(darkPhoto, dark);
        writePhoto(lightPhoto, light);
        writeFile(folder.filePath("roto.jpg"), "not a picture");
        writeFile(folder.filePath("notas.txt"), "");
    }

    static void writePhoto(const QString& path, const QColor& color) {
        QImage image(400, 320, QImage::Format_RGB32);
        image.fill(color);
        ASSERT_TRUE(image.save(path, "jpeg", 100));
    }

    /// As a phone held upright stores it: the pixels lie on their side, and an EXIF tag says so.
    static QByteArray taggedAsUpright(QByteArray jpeg) {
        // Offset 2 lies right behind the marker that begins a JPEG, where readers look for the
        // Exif segment.
        return jpeg.insert(2, QByteArray::fromHex("ffe1 0022 457869660000"       // An "Exif" segment,
                                                  "4d4d 002a 00000008 0001"      // big-endian, of one tag:
                                                  "0112 0003 00000001 0006 0000" // turn it clockwise.
                                                  "00000000"));
    }

    void storeBackground(const QString& picture) { writeFile(settingsPath, lineFor(picture)); }
    static QByteArray lineFor(const QString& picture) { return '"' + picture.toUtf8() + "\"\r\n"; }

    // The table comes first, since the design window is opened from its menu.
    void open() {
        openTable(2);
        chooseMenuItem("mnuMenuColors");
    }

    template <class Control = QWidget>
    static Control& inWindow(const QString& name) {
        return control<Control>("frmDiseno", name);
    }

    // Clicks the middle of the row in the list's viewport, as item rectangles are in viewport
    // coordinates. In the fixture's folder row 0 is the dark photo, row 1 the light one and row 2
    // the damaged one.
    static void pick(int row) {
        auto& files = inWindow<forms::FileList>("File1");
        click(*files.viewport(), files.visualItemRect(files.item(row)).center());
    }

    static QString listedFiles() {
        QStringList names;
        // An empty text is contained in any other, so this finds the whole list in its order.
        for (const auto* item : inWindow<forms::FileList>("File1").findItems("", Qt::MatchContains)) {
            names += item->text();
        }
        return names.join('|');
    }

    // The point lies near the left edge, inside a photo of 400 by 320 pixels drawn at its own
    // size.
    static QColor tableBackground() { return pixel(onTable("background"), {2, 200}); }

    // These initializers run before the constructor's body, which already writes to both paths.
    QString darkPhoto = folder.filePath("año, 1.jpg");
    QString lightPhoto = folder.filePath("Playa.JPG");
};

TEST_F(DesignWindow, APickedPhotoShowsInThreePlacesAndIsSaved) {
    open();
    // The order ignores case, or the capital P would come first. The upper-case extension is
    // accepted and the text file is left out.
    EXPECT_EQ(listedFiles(), "año, 1.jpg|Playa.JPG|roto.jpg");
    press(Qt::Key_Tab);
    // Reaching the list by Tab must not choose a photo yet; the Down key does.
    EXPECT_EQ(tableBackground(), white);
    press(Qt::Key_Down);
    EXPECT_EQ(tableBackground(), dark);
    EXPECT_EQ(pixel(inWindow("Image1"), {398, 170}), dark);
    EXPECT_EQ(pixel(inWindow("background"), {2, 2}), dark);
    // The photo is 400 pixels wide, so x = 500 lies beyond its right edge.
    EXPECT_EQ(pixel(onTable("background"), {500, 300}), white) << "the table does not stretch it";
    pick(1);
    EXPECT_EQ(pixel(inWindow("Image1"), {398, 170}), light);

    pick(0);
    click(inWindow("cmdOk"));
    EXPECT_EQ(findWindow("frmDiseno"), nullptr);
    EXPECT_EQ(readFile(settingsPath), lineFor(darkPhoto));
}

TEST_F(DesignWindow, TheFileListFollowsTheTreeWhichReopensAtTheLastPhoto) {
    const QString album = folder.filePath(".album");
    writeFile(album + "/girada.jpg", taggedAsUpright(readFile(darkPhoto)));
    open();
    inWindow<forms::FolderList>("Dir1").setPath(album);
    pick(0);
    // The stored pixels are 400 by 320; turned as the tag asks, they become 320 by 400.
    EXPECT_EQ(game.table().picture().size(), QSize(320, 400));
    requestClose(window("frmDiseno"));
    // Closing the window without cmdOk saves nothing, yet the next opening still starts in the
    // album.
    EXPECT_EQ(readFile(settingsPath), "(no file)");

    chooseMenuItem("mnuMenuColors");
    EXPECT_EQ(listedFiles(), "girada.jpg");
    requestClose(window("frmDiseno"));

    QDir(album).removeRecursively();
    press(Qt::Key_F2, {}, &window("frmQuillow"));
    EXPECT_EQ(tableBackground(), dark) << "a photo that has vanished stays on the table";
    chooseMenuItem("mnuMenuColors");
    // With the album gone the tree falls back to the folder that held it, which here is also HOME.
    EXPECT_EQ(inWindow<forms::FolderList>("Dir1").path(), folder.path());
}

TEST_F(DesignWindow, ANewGameDoesNotDecodeThePhotoAgain) {
    open();
    pick(0);
    const forms::Picture chosen = game.table().picture();
    press(Qt::Key_F2, {}, &window("frmQuillow"));
    EXPECT_TRUE(game.table().picture() == chosen);
}

TEST_F(DesignWindow, SavingWithoutAChoiceKeepsTheStoredPathEvenIfItCannotBeLoaded) {
    storeBackground("/media/unplugged/foto.jpg");
    open();
    // Changes the style alone, so the OK that follows has no new photo to save and must not
    // replace the stored path with an empty one.
    click(inWindow("Option2"));
    click(inWindow("cmdOk"));
    EXPECT_EQ(message(), "");
    EXPECT_EQ(readFile(settingsPath), lineFor("/media/unplugged/foto.jpg"));
}

TEST_F(DesignWindow, XRemovesTheBackgroundAndTheSelectedFileBringsItBack) {
    storeBackground(lightPhoto);
    open();
    EXPECT_EQ(pixel(inWindow("Image1"), {50, 50}), light);
    click(inWindow("cmdNormal"));
    click(inWindow("cmdOk"));
    EXPECT_EQ(tableBackground(), white);
    EXPECT_EQ(readFile(settingsPath), lineFor(""));

    chooseMenuItem("mnuMenuColors");
    pick(0);
    click(inWindow("cmdNormal"));
    // The same row is clicked again after the background was removed, so the click has to count
    // even though the file is not a new choice.
    pick(0);
    EXPECT_EQ(tableBackground(), dark);
}

TEST_F(DesignWindow, ADamagedPhotoChangesNothingNotEvenAtTheNextGame) {
    storeBackground(lightPhoto);
    open();
    // Row 2 is the damaged picture. The light photo has to stay, both now and when F2 starts a new
    // game.
    pick(2);
    EXPECT_EQ(message(), "No se pudo abrir la imagen.");
    press(Qt::Key_Return);
    press(Qt::Key_F2, {}, &window("frmQuillow"));
    EXPECT_EQ(tableBackground(), light);
}

TEST_F(DesignWindow, AFailedSaveSaysSoAndKeepsTheChoiceForTheRun) {
    // A folder in the place of the settings file makes the save fail.
    QDir().mkpath(settingsPath);
    open();
    pick(0);
    click(inWindow("cmdOk"));
    EXPECT_EQ(message(), "El fondo no se guardó, para ver la causa vealo en Ayuda.");
    press(Qt::Key_Return);
    EXPECT_EQ(findWindow("frmDiseno"), nullptr);
    EXPECT_EQ(tableBackground(), dark);
    EXPECT_EQ(focus(), "frmQuillow/cmdGame");
}

TEST_F(DesignWindow, EachStyleReachesTheSamplesAndTheBoard) {
    storeBackground(lightPhoto);
    // Guessing "i" uncovers fifteen cells, while the "z" keeps the round from being won. Cells 0
    // and 14 can then be compared under each style.
    beginRound(QString(15, 'i') + 'z');
    guess("i");
    chooseMenuItem("mnuMenuColors");
    struct Case {
        const char* button;
        QColor first;
        QColor fifteenth;
        QColor letter;
    };
    // The order matters, since each click starts from the state the last one left. The first turns
    // transparency off, so the cells are white, and the closing Option1 brings it back, so the
    // photo shows through.
    for (const auto& [button, first, fifteenth, letter] : std::vector<Case>{
             {"cmdTrans", white, white, black},
             {"Option2", red, blue, black},
             {"Option3", black, black, white},
             {"Option1", light, light, black},
         }) {
        SCOPED_TRACE(button);
        click(inWindow(button));
        waitForTimers();
        EXPECT_EQ(pixel(inWindow("lblSample"), {1, 1}), first);
        EXPECT_EQ(pixel(onTable("lblLetter", 0), {1, 1}), first);
        EXPECT_EQ(pixel(onTable("lblLetter", 14), {1, 1}), fifteenth);
        EXPECT_EQ(onTable<Label>("lblLetter").foreColor(), letter);
    }
}

TEST_F(DesignWindow, ReopeningKeepsTheStyleAndOpaqueNormalLetters) {
    open();
    click(inWindow("cmdTrans"));
    click(inWindow("cmdOk"));
    chooseMenuItem("mnuMenuColors");
    // False only if both are false: the stored option and the button have to agree.
    EXPECT_FALSE(state.transparentLetters || inWindow<QAbstractButton>("cmdTrans").isChecked());

    click(inWindow("Option3"));
    click(inWindow("cmdOk"));
    chooseMenuItem("mnuMenuColors");
    EXPECT_TRUE(inWindow<Button>("Option3").isChecked());
    EXPECT_EQ(state.designStyle, LetterStyle::Umbrane);
}

TEST_F(DesignWindow, UmbraneIsOpaqueEvenAfterThePlayersWereChosenAgain) {
    open();
    // With a style other than Umbrane, restoreOptionDefaults sets transparent letters, so Option3
    // has to clear them again when clicked in the window that stayed open.
    click(inWindow("Option2"));
    chooseMenuItem("mnuMenuBack");
    click(inWindow("Option3"));
    EXPECT_FALSE(state.transparentLetters);
}

TEST_F(DesignWindow, ATableThatItLoadedUnseenDoesNotKeepTheProgramAlive) {
    open();
    requestClose(window("frmQuillow"));
    // Picking a photo after the table was closed loads the table again without showing it. The
    // program must then end with the design window, the last visible one.
    pick(0);
    EXPECT_FALSE(ended);
    requestClose(window("frmDiseno"));
    EXPECT_TRUE(ended);
}

} // namespace
} // namespace quillow
