// What the control tests share: a form read from its text, painting a control alone into a
// bitmap, and clicks.
#pragma once

#include "platform/classes/ComponentStream.h"
#include "platform/classes/Streams.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Forms.h"
#include "platform/graphics/Graphics.h"
#include "platform/module/Module.h"

#include <memory>
#include <string>

// A form of the application read from the text of a stored form.
inline std::unique_ptr<TForm> ReadForm(const std::string& text)
{
    auto form = std::make_unique<TForm>(Application);
    TMemoryStream stream;
    stream.Write(text.data(), int32_t(text.size()));
    stream.Seek(0, soFromBeginning);
    ReadComponent(stream, form.get());
    return form;
}

// A bitmap of the control's size with the control painted into it.
inline std::unique_ptr<TBitmap> Snapshot(TControl& control)
{
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetWidth(control.Width());
    bitmap->SetHeight(control.Height());
    bitmap->Canvas()->Brush()->SetColor(clWhite);
    bitmap->Canvas()->FillRect(TRect{0, 0, control.Width(), control.Height()});
    control.PaintTo(bitmap->Canvas(), 0, 0);
    return bitmap;
}

inline TColor PixelAt(TBitmap& bitmap, int x, int y) { return bitmap.Canvas()->Pixels(x, y); }

// A press and release of a mouse button at a point of the control, straight to it.
inline void MouseClick(TControl& control, int16_t x, int16_t y, uint16_t down = WM_LBUTTONDOWN,
                       uint16_t keys = MK_LBUTTON)
{
    control.Perform(down, keys, MakeLong(uint16_t(x), uint16_t(y)));
    control.Perform(uint16_t(down + 1), 0, MakeLong(uint16_t(x), uint16_t(y)));
}
