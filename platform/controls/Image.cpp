/*
 * Shows a picture at its own size, centred or stretched, and follows changes made to it from
 * outside. The picture reports a change through its OnChange hook, which may resize the control
 * and then asks for a repaint; Paint reads the options afresh each time.
 */
#include "platform/controls/ExtCtrls.h"

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner), FPicture(std::make_unique<TPicture>())
{
    FPicture->OnChange = [this](TObject*) { PictureChanged(); };
    SetBounds(0, 0, 105, 105);
}

// The picture outlives this destructor's body, so the hook is cut first and cannot call into a
// control that is half gone.
TImage::~TImage() { FPicture->OnChange = nullptr; }

TClass TImage::StaticClassType()
{
    static const TClassInfo info(
        "TImage", "ExtCtrls", TGraphicControl::StaticClassType(), FactoryOf<TImage>(),
        TPublishedList()
            .Inherited({"Align"})
            .Add(Property("AutoSize", BooleanTypeInfo, &TImage::AutoSize, &TImage::SetAutoSize, DefaultValue(0)))
            .Add(Property("Center", BooleanTypeInfo, &TImage::Center, &TImage::SetCenter, DefaultValue(0)))
            .Inherited({"DragCursor", "DragMode", "Enabled", "ParentShowHint"})
            .Add(Property("Picture", TPictureTypeInfo, &TImage::Picture, &TImage::SetPicture))
            .Inherited({"PopupMenu", "ShowHint"})
            .Add(Property("Stretch", BooleanTypeInfo, &TImage::Stretch, &TImage::SetStretch, DefaultValue(0)))
            .Inherited({"Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown",
                        "OnMouseMove", "OnMouseUp"})
            .List());
    return &info;
}

void TImage::PictureChanged()
{
    // A picture without a size leaves the bounds as they are.
    if (FAutoSize && FPicture->Width() > 0 && FPicture->Height() > 0)
        SetBounds(Left(), Top(), int16_t(FPicture->Width()), int16_t(FPicture->Height()));
    Invalidate();
}

void TImage::SetAutoSize(bool value)
{
    if (value == FAutoSize)
        return;
    FAutoSize = value;
    // Switching on takes the picture's size at once; switching off keeps the current bounds.
    PictureChanged();
}

void TImage::SetCenter(bool value)
{
    if (value == FCenter)
        return;
    FCenter = value;
    Invalidate();
}

void TImage::SetStretch(bool value)
{
    if (value == FStretch)
        return;
    FStretch = value;
    Invalidate();
}

void TImage::Paint()
{
    TGraphic* graphic = FPicture->Graphic();
    if (!graphic || graphic->Empty())
        return;
    TCanvas* canvas = Canvas();
    // Stretch wins over Center when both are set.
    if (FStretch)
        canvas->StretchDraw(ClientRect(), graphic);
    else if (FCenter)
        canvas->Draw((Width() - graphic->Width()) / 2, (Height() - graphic->Height()) / 2, graphic);
    else
        canvas->Draw(0, 0, graphic);
}
