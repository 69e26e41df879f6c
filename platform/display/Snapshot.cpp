#include "platform/display/Snapshot.h"

#include "platform/controls/Forms.h"

#include <algorithm>
#include <cstring>

void PaintControlPicture(TControl* control, TBitmap& picture)
{
    picture.SetWidth(std::max<int>(control->Width(), 0));
    picture.SetHeight(std::max<int>(control->Height(), 0));
    if (!picture.Empty())
        control->PaintTo(picture.Canvas(), 0, 0);
}

namespace {

// The picture a top-level form keeps of its window, up to date, when it is of the form's size.
TBitmap* KeptPicture(TControl* control)
{
    auto* form = dynamic_cast<TCustomForm*>(control);
    if (!form || !form->HandleAllocated() || GetParent(form->Handle()) != 0)
        return nullptr;
    TBitmap* picture = form->WindowImage();
    return picture && picture->Width() == form->Width() && picture->Height() == form->Height() ? picture : nullptr;
}

} // namespace

void SaveSnapshot(TControl* control, const std::string& fileName)
{
    // A shown form is as its window looks once what it waits to have painted is painted:
    // that picture is the snapshot, and the form is not painted twice.
    TBitmap* picture = nullptr;
    auto* form = dynamic_cast<TCustomForm*>(control);
    if (form && form->HandleAllocated() && IsWindowVisible(form->Handle()) && !IsIconic(form->Handle()))
        picture = KeptPicture(form);
    TBitmap fresh;
    if (!picture) {
        PaintControlPicture(control, fresh);
        picture = &fresh;
    }
    picture->SaveToPNGFile(fileName);
}

void PaintWindowPixels(HWND window, std::vector<uint32_t>& pixels, int width, int height)
{
    TWinControl* control = FindControl(window);
    if (!control)
        return;
    TBitmap fresh;
    const TBitmap* picture = KeptPicture(control);
    if (!picture || picture->Width() != width || picture->Height() != height) {
        PaintControlPicture(control, fresh);
        picture = &fresh;
    }
    int rows = std::min(height, picture->Height()), columns = std::min(width, picture->Width());
    for (int y = 0; y < rows; ++y)
        std::memcpy(&pixels[size_t(y) * size_t(width)], picture->ScanLine(y), size_t(columns) * sizeof(uint32_t));
}
