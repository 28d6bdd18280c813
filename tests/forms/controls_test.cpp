/*
 * Checks the controls of a sample form: which keys reach the text box and the buttons, how
 * composed text and held keys are told apart, and how things are drawn. The form's handlers append
 * what they see to one string of events, which the tests compare with what they expect. Some tests
 * send raw key events with chosen times and repeat flags to the native window, to replay what X11
 * and Wayland deliver. Others grab a control as an image and compare pixels.
 */
#include "forms/controls/check_box.h"
#include "shared/fonts.h"
#include "support/form_test.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPainter>

namespace forms {
namespace {

using Controls = FormTest;

// Delivers finished text as an input method does, at once and without a key event.
void compose(QWidget& receiver, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(&receiver, &event);
}

TEST_F(Controls, KeyPressSeesCharactersButNeitherEditingKeysNorPastes) {
    type("axb");
    press(Qt::Key_Home);
    press(Qt::Key_Delete);
    press(Qt::Key_End);
    paste("x!");
    compose(form.box, "ñx");
    press(Qt::Key_Tab);

    // The handler refuses "x", so typing leaves "ab", and Home and Delete leave "b". The paste
    // adds "x!" unseen by the handler, and of the composed "ñx" only the "ñ" gets in, which makes
    // "bx!ñ".
    EXPECT_EQ(form.events, "axbñx");
    EXPECT_EQ(form.box.text(), "bx!ñ");
    EXPECT_EQ(focus(), "form/button");
}

TEST_F(Controls, ComposedTextKeepsItsPlaceAmongQueuedKeys) {
    QWindow& receiver = *form.topLevel().windowHandle();
    // The dead key is released as itself, or as a plain key if its AltGr was let go first.
    for (const Qt::Key deadKey : {Qt::Key_Dead_Tilde, Qt::Key_4}) {
        SCOPED_TRACE(deadKey);
        form.box.clear();
        // "s~no~no" was typed while the program was busy: each "ñ" overtakes the queue.
        compose(form.box, "ñ");
        compose(form.box, "ñ");
        QCoreApplication::sendPostedEvents(); // On Wayland this comes before the keys.
        send(receiver, {QEvent::KeyPress, Qt::Key_S, {}, "s"});
        send(receiver, {QEvent::KeyRelease, Qt::Key_S, {}, "s"});
        for (int syllable = 0; syllable < 2; ++syllable) {
            // Neither the dead key nor the N has a press here, since composing used them up. Their
            // releases are what shows where each "ñ" belongs.
            send(receiver, {QEvent::KeyRelease, deadKey, {}});
            send(receiver, {QEvent::KeyRelease, Qt::Key_N, {}, "n"});
            send(receiver, {QEvent::KeyPress, Qt::Key_O, {}, "o"});
            send(receiver, {QEvent::KeyRelease, Qt::Key_O, {}, "o"});
        }
        settle();
        EXPECT_EQ(form.box.text(), "sñoño");
    }
}

TEST_F(Controls, EnterAndSpacePressTheFocusedButtonButNotByRepeating) {
    form.button.setFocus();
    // Holding either key down must not click; the two single strokes below click once each.
    holdDown(Qt::Key_Return);
    holdDown(Qt::Key_Space);
    EXPECT_EQ(form.events, "");
    press(Qt::Key_Return);
    press(Qt::Key_Space);
    EXPECT_EQ(form.events, "[click][click]");
}

TEST_F(Controls, OnX11AHeldEnterIsToldFromASecondStrokeWhateverQtGuesses) {
    const KeyRepeat filter("xcb");
    QWindow& receiver = *form.topLevel().windowHandle();
    // Replays a release directly followed by a press, the pattern X11 gives for an automatic
    // repeat and for a quick second stroke alike. The flag is Qt's own guess, which the filter
    // must not rely on.
    const auto enterAgain = [&](int millisecondsLater, bool guessedRepeat) {
        send(receiver, {QEvent::KeyRelease, Qt::Key_Return, {}, "\r", guessedRepeat}, millisecondsLater);
        send(receiver, {QEvent::KeyPress, Qt::Key_Return, {}, "\r", guessedRepeat}, 0);
    };
    send(receiver, {QEvent::KeyPress, Qt::Key_Return, {}, "\r"});
    // 1 ms after the first press is too soon for an automatic repeat, so this counts as a second
    // stroke in spite of the flag.
    enterAgain(1, true);
    EXPECT_EQ(form.events, "\r\r");

    // From here the key counts as held, so nothing is added: not after 500 ms, not 30 ms later
    // without the flag, and not after Shift was pressed in between.
    enterAgain(500, true);
    enterAgain(30, false);
    press(Qt::Key_Shift);
    enterAgain(30, true);
    EXPECT_EQ(form.events, "\r\r");
}

TEST_F(Controls, OnWaylandAHeldKeyTypesAgainButActsOnce) {
    const KeyRepeat filter("wayland");
    QWindow& receiver = *form.topLevel().windowHandle();
    // Every repeat bears the time of the first press; only the last release has one of its own.
    const auto hold = [&](Qt::Key key, const QString& text, int repeats) {
        send(receiver, {QEvent::KeyPress, key, {}, text}, 0);
        for (int repeat = 0; repeat < repeats; ++repeat) {
            send(receiver, {QEvent::KeyRelease, key, {}, text, true}, 0);
            send(receiver, {QEvent::KeyPress, key, {}, text, true}, 0);
        }
        send(receiver, {QEvent::KeyRelease, key, {}, text}, 700);
    };
    hold(Qt::Key_A, "a", 4);
    hold(Qt::Key_Backspace, "\b", 2);
    // Four repeats make five letters, and two repeats make three backspaces, which leaves two.
    EXPECT_EQ(form.box.text(), "aa");

    form.button.setFocus();
    for (const auto& [key, effect] : std::map<Qt::Key, QString>{
             {Qt::Key_Return, "[click]"}, {Qt::Key_Space, "[click]"}, {Qt::Key_F2, "[item]"}}) {
        form.events.clear();
        // Three repeats follow the press, yet the key acts once. The stroke after it has no
        // repeats and must act again.
        hold(key, "", 3);
        EXPECT_EQ(form.events, effect) << key;
        hold(key, "", 0);
        EXPECT_EQ(form.events, effect + effect) << "a second stroke, right behind the release of " << key;
    }
}

TEST_F(Controls, ShapesAreBackgroundAndLabelsAreNot) {
    hover(form.label);
    hover(form.shape);
    hover(form.box);
    // Over the shape the window answers, as if the shape were not there. The label answers for
    // itself until it is disabled.
    EXPECT_EQ(form.events, "[over label][over window]");

    form.events.clear();
    form.label.setEnabled(false);
    hover(form.label);
    click(form.label);
    EXPECT_FALSE(form.events.contains("label"));
}

TEST_F(Controls, AButtonShowsItsStateAndAlwaysItsExactColour) {
    // The states add up, as none is undone before the next. Each look must differ from the ones
    // before it, while the pixel inside keeps the exact colour.
    const std::vector<Handler> states{
        [] {},
        [&] { form.button.setFocus(); },
        [&] { form.button.setDown(true); },
        [&] { form.button.setEnabled(false); },
    };
    QList<QImage> looks;
    for (const Handler& enter : states) {
        enter();
        const QImage look = form.button.grab().toImage();
        EXPECT_FALSE(looks.contains(look));
        EXPECT_EQ(look.pixelColor(10, 10), QColor(10, 200, 30));
        looks += look;
    }
}

TEST_F(Controls, ACheckBoxShowsItsTickOnlyWhileChecked) {
    CheckBox check(form, {.box{0, 1800, 1500, 195}});
    const auto squareIsEmpty = [&] {
        // Grabs 9 by 9 pixels from inside the square, so that its border does not count as a tick.
        const QImage inside = check.grab({2, 2, 9, 9}).toImage();
        QImage blank = inside;
        blank.fill(white);
        return inside == blank;
    };
    EXPECT_TRUE(squareIsEmpty());
    check.setChecked(true);
    EXPECT_FALSE(squareIsEmpty());
}

TEST_F(Controls, ACaptionIsNeverCutOff) {
    const QRect box(20, 20, 100, 17);
    for (const Align align : {Align::TopLeft, Align::TopCentre, Align::Middle, Align::Wrapped}) {
        for (const QString text : {"jÑQg¿", "DEMASIADO LARGO PARA CABER"}) {
            QImage canvas(200, 80, QImage::Format_RGB32);
            canvas.fill(white);
            const QImage blank = canvas.copy();
            QPainter painter(&canvas);
            drawCaption(painter, box, text, quillow::rounded(14.25), align);
            EXPECT_NE(canvas, blank);
            // Wipes the box after drawing. If the canvas is blank again, nothing was drawn outside
            // the box; the check before it makes sure that something was drawn at all.
            painter.fillRect(box, white);
            EXPECT_EQ(canvas, blank) << text.toStdString() << ", alignment " << static_cast<int>(align);
        }
    }
}

TEST_F(Controls, AMaskedBoxShowsBulletsAndCannotBeCopied) {
    QApplication::clipboard()->setText("before");
    type("abc");
    form.box.setMasked(true);
    form.box.selectAll();
    // Ctrl+Insert is a shortcut for copying; the clipboard must still hold the earlier text.
    press(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(form.box.displayText(), "•••");
    EXPECT_EQ(QApplication::clipboard()->text(), "before");
}

TEST_F(Controls, TheContextMenuIsSpanish) {
    const std::unique_ptr<QMenu> menu(form.box.createStandardContextMenu());
    QStringList captions;
    for (const QAction* action : menu->actions()) {
        // Separators have no text, so they show up as empty entries between the bars. The "&"
        // marks a shortcut letter.
        captions += action->text().remove('&');
    }
    EXPECT_EQ(captions.join('|'), "Deshacer|Rehacer||Cortar|Copiar|Pegar|Eliminar||Seleccionar todo");
}

} // namespace
} // namespace forms
