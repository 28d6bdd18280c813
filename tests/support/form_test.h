/*
 * Builds windows for tests whose handlers append markers to one string per window, so a test can
 * check which handlers ran and in what order. The fixture loads a form into a desktop run by a
 * manual clock and a recording speaker, then shows it and settles before the test body starts. A
 * dialog can be loaded over it later, with its own separate event string.
 */
#pragma once

#include "forms/controls/button.h"
#include "forms/controls/label.h"
#include "forms/controls/shape.h"
#include "forms/controls/text_box.h"
#include "forms/windowing/desktop.h"
#include "forms/windowing/menu.h"
#include "forms/windowing/timer.h"
#include "support/printers.h"
#include "support/simulation.h"

namespace forms {

using namespace support;

/// A window with one control of each common kind. It writes what happens to it into `events`.
class SampleForm : public Form {
public:
    SampleForm(Desktop& desktop, const char* name, Frame frame)
        : Form(desktop, {name, name, {6000, 3000}, frame}) {
        // The key is recorded before the answer, so a typed "x" still appears in events although
        // it alone gets false.
        box.onKeyPress = [this](QChar key) {
            events += key;
            return key != u'x';
        };
        button.onClick = [this] { events += "[click]"; };
        label.onClick = [this] { events += "[label]"; };
        label.onMouseMove = [this] { events += "[over label]"; };
        item.onClick = [this] { events += "[item]"; };
        background().onMouseMove = [this] { events += "[over window]"; };
        setFocusOrder({&box, &button});
    }

    QString events;
    int ticks = 0;
    Menu menu{*this, "Menu"};
    MenuItem item{menu, {"item", "Item", Qt::Key_F2}};
    TextBox box{*this, {.name = "box", .box{0, 0, 3000, 450}}};
    Button button{*this,
                  {.name = "button", .box{0, 600, 1500, 450}, .caption = "OK", .backColor{10, 200, 30}}};
    Label label{*this, {.name = "label", .box{0, 1200, 1500, 450}, .backColor{200, 30, 10}}};
    Shape shape{*this, {.box{3000, 1200, 1500, 450}, .fillColor = black}};
    Timer timer{*this, 100ms, [this] { ++ticks; }};
};

class SampleDialog final : public SampleForm {
public:
    explicit SampleDialog(Desktop& desktop) : SampleForm(desktop, "dialog", Frame::Dialog) {}
};

class FormTest : public testing::Test {
protected:
    FormTest() {
        form.show();
        settle();
    }

    SampleDialog& openDialog() {
        auto& dialog = desktop.load<SampleDialog>();
        // The owner is disabled before the dialog shows, and nothing here enables it again.
        form.setEnabled(false);
        dialog.show(&form);
        settle();
        return dialog;
    }

    ManualClock clock;
    RecordingSpeaker speaker;
    int endings = 0;
    // Takes the clock and the speaker, so it is declared after them and destroyed before them.
    Desktop desktop{"Title", clock, speaker, [this] { ++endings; }};
    SampleForm& form = desktop.load<SampleForm>("form", Frame::Sizable);
};

} // namespace forms
