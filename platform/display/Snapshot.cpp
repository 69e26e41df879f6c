#include "platform/display/Snapshot.h"

#include "platform/vcl/Forms.h"

#include <algorithm>
#include <cstring>

void PaintControlPicture(TControl* control, TBitmap& picture)
{
    picture.SetWidth(std::max<int>(control->Width(), 0));
    picture.SetHeight(std::max<int>(control->Height(), 0));
    if (!picture.Empty())
        control->PaintTo(picture.Canvas(), 0, 0);
}

void SaveSnapshot(TControl* control, const std::string& fileName)
{
    TBitmap picture;
    PaintControlPicture(control, picture);
    picture.SaveToPNGFile(fileName);
}

void PaintWindowPixels(HWND window, std::vector<uint32_t>& pixels, int width, int height)
{
    TWinControl* control = FindControl(window);
    if (!control)
        return;
    auto* form = dynamic_cast<TCustomForm*>(control);
    TBitmap fresh;
    const TBitmap* picture = form ? form->WindowImage() : nullptr;
    if (!picture || picture->Width() != width || picture->Height() != height) {
        PaintControlPicture(control, fresh);
        picture = &fresh;
    }
    int rows = std::min(height, picture->Height()), columns = std::min(width, picture->Width());
    for (int y = 0; y < rows; ++y)
        std::memcpy(&pixels[size_t(y) * size_t(width)], picture->ScanLine(y), size_t(columns) * sizeof(uint32_t));
}
