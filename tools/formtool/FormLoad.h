// A stored form as formtool shows it: created from its data with every control class of the
// platform and of the elastic panel registered, shown headless and painted.
#pragma once

#include "platform/controls/Forms.h"
#include "platform/graphics/Bitmap.h"

#include <memory>
#include <string_view>

// data is a text or a binary form. Raises the reader's and the parser's errors.
std::unique_ptr<TForm> LoadStoredForm(std::string_view data);

// Shows the form without a display, delivers every waiting message (its paints included)
// and paints it afresh into picture.
void ShowAndPaint(TForm& form, TBitmap& picture);
