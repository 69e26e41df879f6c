// The component description read from the wizard's controls once the dialog has closed
// with OK; the generator works from it alone.
#pragma once

#include "generator/ComponentDescription.h"

class TTamrixDlg;

// The names, ancestor, options and style flags from their controls, every unit with its
// selected state, every property row and message row below the title rows, and the name
// column width. Style flag i comes from the check box "CheckBox" + i and the label
// "Label" + (i + 20), looked up by name; EComponentError when the dialog has no such control.
ComponentDescription CaptureDescription(TTamrixDlg& dialog);
