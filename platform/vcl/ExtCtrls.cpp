/*
 * Describes the panel, bevel and radio group classes to the run-time type system and draws the
 * bevel. Each description is a local static built on the first call, and asking for it also asks
 * for the ancestor's, so a chain is built from the base down. TPanel and TBevel tie property names
 * to getters and setters there, while the custom classes publish nothing of their own. Bevel
 * setters store a value and invalidate; the drawing comes later in Paint, which reads shape, style
 * and size afresh.
 */
#include "platform/vcl/ExtCtrls.h"

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csDoubleClicks});
    SetBounds(0, 0, 185, 41);
    SetColor(-16); // clBtnFace
    SetParentColor(false);
}

TClass TCustomPanel::StaticClassType()
{
    // The empty list is deliberate in effect: a class derived from TCustomPanel chooses for itself
    // which of these properties to publish.
    static const TClassInfo info("TCustomPanel", "ExtCtrls", TCustomControl::StaticClassType(),
                                 FactoryOf<TCustomPanel>(), {});
    return &info;
}

TClass TPanel::StaticClassType()
{
    // Each DefaultValue repeats the initialiser of the matching field in TCustomPanel. Change both
    // together: a property left out of a stored form keeps what the constructor gave it, so the
    // two must agree.
    static const TClassInfo info(
        "TPanel", "ExtCtrls", TCustomPanel::StaticClassType(), FactoryOf<TPanel>(),
        TPublishedList()
            .Inherited({"Align"})
            .Add(Property("Alignment", TAlignmentTypeInfo, &TPanel::Alignment, &TPanel::SetAlignment,
                          DefaultValue(taCenter)))
            .Add(Property("BevelInner", TPanelBevelTypeInfo, &TPanel::BevelInner, &TPanel::SetBevelInner,
                          DefaultValue(bvNone)))
            .Add(Property("BevelOuter", TPanelBevelTypeInfo, &TPanel::BevelOuter, &TPanel::SetBevelOuter,
                          DefaultValue(bvRaised)))
            .Add(Property("BevelWidth", TBevelWidthTypeInfo, &TPanel::BevelWidth, &TPanel::SetBevelWidth,
                          DefaultValue(1)))
            .Add(Property("BorderWidth", TBorderWidthTypeInfo, &TPanel::BorderWidth, &TPanel::SetBorderWidth,
                          DefaultValue(0)))
            .Add(Property("BorderStyle", TBorderStyleTypeInfo, &TPanel::BorderStyle, &TPanel::SetBorderStyle,
                          DefaultValue(bsNone)))
            .Inherited({"DragCursor", "DragMode", "Enabled", "Caption", "Color", "Ctl3D", "Font"})
            .Add(Property("Locked", BooleanTypeInfo, &TPanel::Locked, &TPanel::SetLocked, DefaultValue(0)))
            .Inherited({"ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint",
                        "TabOrder", "TabStop", "Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver",
                        "OnEndDrag", "OnEnter", "OnExit", "OnMouseDown", "OnMouseMove", "OnMouseUp"})
            .Add(EventProperty("OnResize", TNotifyEventTypeInfo, &TPanel::OnResize))
            .List());
    return &info;
}

TBevel::TBevel(TComponent* AOwner) : TGraphicControl(AOwner)
{
    SetBounds(0, 0, 50, 50);
}

TClass TBevel::StaticClassType()
{
    // bsBox and bsLowered are also the initial values of FShape and FStyle, and have to stay equal
    // to them.
    static const TClassInfo info(
        "TBevel", "ExtCtrls", TGraphicControl::StaticClassType(), FactoryOf<TBevel>(),
        TPublishedList()
            .Inherited({"Align", "ParentShowHint"})
            .Add(Property("Shape", TBevelShapeTypeInfo, &TBevel::Shape, &TBevel::SetShape, DefaultValue(bsBox)))
            .Inherited({"ShowHint"})
            .Add(Property("Style", TBevelStyleTypeInfo, &TBevel::Style, &TBevel::SetStyle, DefaultValue(bsLowered)))
            .Inherited({"Visible"})
            .List());
    return &info;
}

void TBevel::SetShape(TBevelShape value)
{
    // An unchanged value causes no repaint.
    if (value == FShape)
        return;
    FShape = value;
    Invalidate();
}

void TBevel::SetStyle(TBevelStyle value)
{
    if (value == FStyle)
        return;
    FStyle = value;
    Invalidate();
}

// Simulates light from the top left. The colour called first goes to the upper or left edge and
// second to the lower or right one, so swapping the two turns a sunken look into a raised one.
void TBevel::Paint()
{
    TCanvas* canvas = Canvas();
    const TColor first = FStyle == bsLowered ? clBtnShadow : clBtnHighlight;
    const TColor second = FStyle == bsLowered ? clBtnHighlight : clBtnShadow;
    const int w = Width(), h = Height();
    auto line = [canvas](TColor color, int x1, int y1, int x2, int y2) {
        canvas->Pen()->SetColor(color);
        canvas->MoveTo(x1, y1);
        canvas->LineTo(x2, y2);
    };
    // The line pairs below lie one pixel apart, so a wider pen would make them cover each other.
    canvas->Pen()->SetWidth(1);
    switch (FShape) {
    case bsBox: {
        TRect r{0, 0, w, h};
        Frame3D(canvas, r, first, second, 1);
        break;
    }
    case bsFrame: {
        // Two boxes offset by one pixel: a groove when lowered, a ridge when raised.
        TRect inner{1, 1, w, h}, outer{0, 0, w - 1, h - 1};
        // For a 50 by 50 bevel the inner box is {1, 1, 50, 50} and the outer {0, 0, 49, 49}. They
        // cross near two corners, where the box drawn last wins, so the order matters.
        Frame3D(canvas, inner, second, second, 1);
        Frame3D(canvas, outer, first, first, 1);
        break;
    }
    case bsTopLine: line(first, 0, 0, w, 0); line(second, 0, 1, w, 1); break;
    // The pair takes the last two rows: with h = 50 they are at y = 48 and y = 49.
    case bsBottomLine: line(first, 0, h - 2, w, h - 2); line(second, 0, h - 1, w, h - 1); break;
    case bsLeftLine: line(first, 0, 0, 0, h); line(second, 1, 0, 1, h); break;
    case bsRightLine: line(first, w - 2, 0, w - 2, h); line(second, w - 1, 0, w - 1, h); break;
    }
}

TClass TCustomRadioGroup::StaticClassType()
{
    static const TClassInfo info("TCustomRadioGroup", "ExtCtrls", TCustomGroupBox::StaticClassType(),
                                 FactoryOf<TCustomRadioGroup>(), {});
    return &info;
}
