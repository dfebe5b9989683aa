#pragma once

// The one list of the window's controls. Their placements are kept apart (LayoutGrid), since
// the layout pass finds its controls by fragments of their names.

#include "ColourSwatch.h"
#include "Form1.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <variant>

namespace tinctara {

struct Form1::ControlRow {
    const char *name;
    // The member that holds the control; its type is the control's kind.
    std::variant<QSlider * Form1::*, QLineEdit * Form1::*, QPushButton * Form1::*,
                 ColourSwatch * Form1::*, QCheckBox * Form1::*>
        member;
    const char *accessibleName; // what a screen reader says the control is for
    const char *toolTip;        // from Texts.h
    int tabPosition;
    // Runs on the control's notification: a slider's change, a button's, a swatch's or the
    // check box's click.
    void (Form1::*handler)() = nullptr;
    // The button an input box's Return or Enter presses.
    QPushButton *Form1::*enterPresses = nullptr;
};

} // namespace tinctara
