// What the wizard's two dialogs share as form classes with a stored form: reading it from
// the module's resources, the buttons' pictures, and running OnDestroy while the form
// object is still whole.
#pragma once

#include "platform/classes/Component.h"
#include "platform/classes/ComponentStream.h"
#include "platform/controls/Forms.h"
#include "platform/graphics/Bitmap.h"
#include "platform/module/Module.h"
#include "platform/rtl/SysUtils.h"

#include <string>
#include <string_view>

// Reads the stored form named after the form's class from the resources of the module that
// links the wizard; EResNotFound when the module holds none. A form that fails to load loses
// its OnDestroy, so that no handler runs on a dialog that never came to be.
void ReadStoredForm(TCustomForm* form);

// Runs the form's OnDestroy once, from the destructor of the form's own class, so that the
// handler still finds the fields of that class; the base destructor then finds none.
void RunOnDestroy(TCustomForm* form);

// Gives a bit button or speed button the glyph bundled under that resource name.
template <typename Button>
void LoadGlyph(Button* button, const char* resource)
{
    TBitmap glyph;
    glyph.LoadFromResourceName(HInstance, resource);
    button->SetGlyph(&glyph);
}
