// The group box: a framed box with a caption, holding the controls put in it.
#include "platform/controls/StdCtrls.h"

// The style set is replaced as a whole, so a style of the base constructor that is not listed here
// is dropped.
TCustomGroupBox::TCustomGroupBox(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks});
    SetBounds(0, 0, 185, 105);
}

TClass TCustomGroupBox::StaticClassType()
{
    static const TClassInfo info("TCustomGroupBox", "StdCtrls", TCustomControl::StaticClassType(),
                                 FactoryOf<TCustomGroupBox>(), {});
    return &info;
}

void TCustomGroupBox::Paint()
{
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(ClientRect());
    int th = canvas->TextHeight("0");
    // The frame starts half a text line down, so its top edge runs behind the middle of the
    // caption: a text height of 13 puts it at y = 6.
    TRect frame{0, th / 2, Width(), Height()};
    Frame3D(canvas, frame, clBtnShadow, clBtnHighlight, 1);
    Frame3D(canvas, frame, clBtnHighlight, clBtnShadow, 1);
    if (!Caption().empty()) {
        canvas->Font()->SetColor(IsEnabledChain(this) ? Font()->Color() : clGrayText);
        canvas->Brush()->SetColor(Color());
        // Measured without the accelerator marks, which take no room in the drawn caption.
        int w = canvas->TextWidth(StripAccelChars(Caption()));
        // Must follow the frame, since it wipes the gap the caption stands in: a caption 40 wide
        // is drawn from 8 to 48 and the gap runs from 6 to 50.
        canvas->FillRect(TRect{6, 0, 10 + w, th});
        DrawAccelText(canvas, 8, 0, Caption());
    }
}

void TCustomGroupBox::EnabledChanged()
{
    TCustomControl::EnabledChanged();
    // The children's own flags have not changed, but a look that depends on the whole parent chain
    // has.
    for (int i = 0; i < ControlCount(); ++i)
        Controls(i)->Invalidate();
}

TClass TGroupBox::StaticClassType()
{
    static const TClassInfo info(
        "TGroupBox", "StdCtrls", TCustomGroupBox::StaticClassType(), FactoryOf<TGroupBox>(),
        TPublishedList()
            .Inherited({"Align",       "Caption",     "Color",       "Ctl3D",       "DragCursor", "DragMode",
                        "Enabled",     "Font",        "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint",
                        "PopupMenu",   "ShowHint",    "TabOrder",    "TabStop",     "Visible",    "OnClick",
                        "OnDblClick",  "OnDragDrop",  "OnDragOver",  "OnEndDrag",   "OnEnter",    "OnExit",
                        "OnMouseDown", "OnMouseMove", "OnMouseUp"})
            .List());
    return &info;
}
