/*
 * Checks how windows are loaded, disabled, unloaded and closed, and where input goes meanwhile. A
 * sample form and a sample dialog record their events as text and count timer ticks, and the tests
 * advance the clock by hand, so ticks can be counted exactly. The message box tests at the end
 * hold the other windows and their timers still until the box is answered.
 */
#include "forms/windowing/message_box.h"
#include "support/form_test.h"
#include "support/paint_counter.h"

#include <QTest>

namespace forms {
namespace {

using Windows = FormTest;

TEST_F(Windows, OneOfEachClassIsLoadedAndComesBackFresh) {
    SampleDialog& first = openDialog();
    type("abc");
    // A second load returns the window that is already there; after unload() a new one is made,
    // with an empty box.
    EXPECT_EQ(&desktop.load<SampleDialog>(), &first);

    first.unload();
    EXPECT_EQ(desktop.load<SampleDialog>().box.text(), "");
}

TEST_F(Windows, ADisabledOneKeepsItsLookAndItsTimersButTakesNoInput) {
    // Without the focus the box draws no cursor, so the two images can be compared.
    form.box.clearFocus();
    const QImage before = form.topLevel().grab().toImage();
    SampleDialog& dialog = openDialog();

    hover(form.label);
    click(form.label);
    click(form.button);
    press(Qt::Key_F2, {}, &form.topLevel());
    requestClose(form.topLevel());
    clock.advance(200ms);

    EXPECT_EQ(form.events, "");
    EXPECT_TRUE(form.isVisible());
    // The timer fires each 100 ms, so 200 ms give two ticks although the form is disabled.
    EXPECT_EQ(form.ticks, 2);
    EXPECT_EQ(form.topLevel().grab().toImage(), before);
    EXPECT_EQ(dialog.topLevel().windowHandle()->transientParent(), form.topLevel().windowHandle());
    EXPECT_EQ(dialog.topLevel().geometry().center(), form.topLevel().geometry().center());
}

TEST_F(Windows, FocusGivenWhileDisabledIsThereAfterwards) {
    SampleDialog& dialog = openDialog();
    form.button.setFocus();
    form.topLevel().activateWindow(); // As a click on its title bar would.
    EXPECT_EQ(focus(), "dialog/box");

    // The form is enabled before the dialog goes, so that it can take over the focus, which lands
    // on the button chosen meanwhile.
    form.setEnabled(true);
    form.activate();
    dialog.unload();
    EXPECT_EQ(focus(), "form/button");
}

TEST_F(Windows, KeysThatArriveAtTheOldWindowReachTheNewOne) {
    SampleDialog& dialog = openDialog();
    type("ab", &form.topLevel());
    EXPECT_EQ(dialog.box.text(), "ab");

    form.setEnabled(true);
    dialog.unload();
    // The unloaded dialog's native window still exists at this point, and keys that reach it must
    // be passed on to the form.
    type("cd", &dialog.topLevel());
    EXPECT_EQ(form.box.text(), "cd");
}

TEST_F(Windows, APressBegunBeforeTheWindowWasDisabledClicksNothing) {
    const QPoint onButton = form.button.mapTo(&form.topLevel(), QPoint(5, 5));
    QTest::mousePress(form.topLevel().windowHandle(), Qt::LeftButton, {}, onButton);
    ASSERT_TRUE(form.button.isDown());
    openDialog();
    // The release comes after the dialog has disabled the form, so it must free the button without
    // a click.
    QTest::mouseRelease(form.topLevel().windowHandle(), Qt::LeftButton, {}, onButton);

    EXPECT_FALSE(form.button.isDown());
    EXPECT_FALSE(form.events.contains("[click]"));
}

TEST_F(Windows, OneMayUnloadItselfInItsOwnHandler) {
    SampleDialog& dialog = openDialog();
    const QPointer<QWidget> alive = &dialog.topLevel();
    dialog.button.onClick = [&] {
        dialog.unload();
        // Uses the dialog after its unload(), so the object must not be destroyed before the
        // handler returns.
        dialog.events += "still here";
    };
    click(dialog.button);
    clock.advance(200ms);
    EXPECT_EQ(dialog.ticks, 0);

    clock.advance(1s);
    // The destruction is put off but does happen, and the program goes on because the form is
    // still open.
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(endings, 0);
}

TEST_F(Windows, TheProgramEndsWithTheLastVisibleOne) {
    desktop.load<SampleDialog>(); // Loaded, never shown.
    requestClose(form.topLevel());
    EXPECT_EQ(endings, 1);
}

TEST_F(Windows, ATitleIsPlainText) {
    // Qt treats "[*]" in a window title as a place for its mark of unsaved changes, so it has to
    // be kept from vanishing.
    form.setCaption("a[*]b <b>&");
    EXPECT_EQ(form.topLevel().windowHandle()->title(), "a[*]b <b>&");
}

TEST_F(Windows, AShortcutNeedsItsItemEnabledAndNoModifier) {
    press(Qt::Key_F2);
    holdDown(Qt::Key_F2);
    press(Qt::Key_F2, Qt::AltModifier);
    form.item.setEnabled(false);
    press(Qt::Key_F2);
    // One entry for four attempts: the held key, the one with Alt and the one with the item
    // disabled do nothing.
    EXPECT_EQ(form.events, "[item]");
}

TEST_F(Windows, StartingARunningTimerDoesNotDelayIt) {
    clock.advance(99ms);
    // Starting again after 99 ms must not begin a new interval, so the tick comes 1 ms later.
    form.timer.start();
    EXPECT_EQ(form.ticks, 0);
    clock.advance(1ms);
    EXPECT_EQ(form.ticks, 1);
    form.timer.stop();
    clock.advance(1s);
    EXPECT_EQ(form.ticks, 1);
}

TEST_F(Windows, WhatHasChangedIsPaintedBeforeAClipStarts) {
    PaintCounter counter;
    form.label.installEventFilter(&counter);
    int paintsBeforeClip = 0;
    // Runs at the moment the clip starts and notes how often the label had been painted by then.
    speaker.onPlay = [&] { paintsBeforeClip = counter.paints; };
    form.label.setBackColor(black);
    desktop.play({});
    EXPECT_EQ(paintsBeforeClip, 1);
}

using MessageBoxes = FormTest;

TEST_F(MessageBoxes, HoldEveryWindowAndTimerUntilAnswered) {
    auto& other = desktop.load<SampleDialog>();
    other.show();
    showMessage(form, MessageKind::Information, "Hola", [&] { form.events += "[closed]"; });
    EXPECT_EQ(window("messageBox").windowTitle(), "Title");
    EXPECT_EQ(control<Button>("messageBox", "cmdAccept").text(), "Aceptar");

    click(other.button);
    requestClose(other.topLevel());
    clock.advance(1s);
    EXPECT_EQ(other.events, "");
    EXPECT_TRUE(other.isVisible());
    EXPECT_EQ(other.ticks, 0);

    // Enter answers the box, and the "a" sent to the same window after it goes on to the form.
    type("\ra", &window("messageBox"));
    clock.advance(100ms);
    EXPECT_EQ(form.events, "[closed]a");
    // The second spent behind the box did not count, so a full 100 ms after the answer gives the
    // first tick.
    EXPECT_EQ(other.ticks, 1);
}

TEST_F(MessageBoxes, OnlyADeliberateYesIsYes) {
    const std::vector<std::pair<Handler, bool>> answers{
        {[] { press(Qt::Key_Return); }, true},
        {[] { click(control("messageBox", "cmdYes")); }, true},
        {[] { click(control("messageBox", "cmdNo")); }, false},
        {[] { press(Qt::Key_Escape); }, false},
        {[] { requestClose(window("messageBox")); }, false},
        {[] {
             // The held Enter must not say yes; the arrow then moves to the other button and Space
             // presses it.
             holdDown(Qt::Key_Return);
             press(Qt::Key_Right);
             press(Qt::Key_Space);
         },
         false},
    };
    for (const auto& [answer, expected] : answers) {
        bool yes = false;
        askYesNo(form, "¿Sí?", [&] { yes = true; });
        settle();
        answer();
        // The box must be gone after each answer, whichever way it was given.
        EXPECT_EQ(message(), "");
        EXPECT_EQ(yes, expected);
    }
}

} // namespace
} // namespace forms
