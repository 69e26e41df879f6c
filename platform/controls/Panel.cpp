/*
 * Draws a captioned panel with an outer bevel, a flat border and an inner bevel, and keeps its
 * child controls inside them. A setter ignores an unchanged value; otherwise it repaints, and also
 * lays the children out again when the space left for them may differ. AlignControls and Paint
 * both work inwards from the edge by the same widths, so a change to one needs the same change in
 * the other. The single-line border is separate: it belongs to the window's frame, outside the
 * client area.
 */
#include "platform/controls/ExtCtrls.h"

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csDoubleClicks});
    SetBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
    // Keeps the panel on clBtnFace instead of its parent's colour. TPanel publishes the same two
    // values as defaults.
    SetParentColor(false);
}

TClass TCustomPanel::StaticClassType()
{
    static const TClassInfo info("TCustomPanel", "ExtCtrls", TCustomControl::StaticClassType(),
                                 FactoryOf<TCustomPanel>(), {});
    return &info;
}

void TCustomPanel::SetAlignment(TAlignment value)
{
    if (value == FAlignment)
        return;
    FAlignment = value;
    // Alignment moves the caption but not the children, so a repaint is enough.
    Invalidate();
}

// Shared by the setters that alter the inset: the children must move and the edges must be
// redrawn.
void TCustomPanel::Realigned()
{
    Realign();
    Invalidate();
}

void TCustomPanel::SetBevelInner(TPanelBevel value)
{
    if (value == FBevelInner)
        return;
    FBevelInner = value;
    Realigned();
}

void TCustomPanel::SetBevelOuter(TPanelBevel value)
{
    if (value == FBevelOuter)
        return;
    FBevelOuter = value;
    Realigned();
}

void TCustomPanel::SetBevelWidth(TBevelWidth value)
{
    // Raised to 1 before the comparison, so passing 0 to a panel whose width is 1 counts as no
    // change. A bevel is removed with bvNone, not with a zero width.
    value = std::max<TBevelWidth>(value, 1);
    if (value == FBevelWidth)
        return;
    FBevelWidth = value;
    Realigned();
}

void TCustomPanel::SetBorderWidth(TBorderWidth value)
{
    value = std::max<TBorderWidth>(value, 0);
    if (value == FBorderWidth)
        return;
    FBorderWidth = value;
    Realigned();
}

void TCustomPanel::SetBorderStyle(TBorderStyle value)
{
    if (value == FBorderStyle)
        return;
    FBorderStyle = value;
    // The border is part of the window's style, so that is updated before the children are laid
    // out.
    UpdateWindowStyle();
    Realigned();
}

void TCustomPanel::CreateParams(TCreateParams& params)
{
    TCustomControl::CreateParams(params);
    if (FBorderStyle == bsSingle) {
        params.Style |= WS_BORDER;
        params.Frame = TRect{1, 1, 1, 1};
    }
}

// Must give the same one-pixel frame as CreateParams.
TRect TCustomPanel::FrameInsets() const { return FBorderStyle == bsSingle ? TRect{1, 1, 1, 1} : TRect{}; }

void TCustomPanel::PaintNonClient(TCanvas& canvas)
{
    // FrameRect draws with the brush, not the pen, hence the brush colour.
    canvas.Brush()->SetColor(clWindowFrame);
    canvas.FrameRect(TRect{0, 0, Width(), Height()});
}

void TCustomPanel::AlignControls(TRect& rect)
{
    // A bevel counts only when it is shown. With a border of 2, a bevel width of 1, a raised outer
    // bevel and no inner one, the inset is 3, and a 185 by 41 area becomes 3, 3, 182, 38.
    int inset = FBorderWidth + (FBevelOuter != bvNone ? FBevelWidth : 0) + (FBevelInner != bvNone ? FBevelWidth : 0);
    rect = TRect{rect.Left + inset, rect.Top + inset, rect.Right - inset, rect.Bottom - inset};
    TCustomControl::AlignControls(rect);
}

void TCustomPanel::Paint()
{
    TCanvas* canvas = Canvas();
    TRect r = ClientRect();
    // Frame3D also shrinks r by the width it draws, so successive calls nest. Raised and lowered
    // differ in which edges get the light colour.
    auto bevel = [&](TPanelBevel kind) {
        if (kind == bvNone)
            return;
        bool raised = kind == bvRaised;
        Frame3D(canvas, r, raised ? clBtnHighlight : clBtnShadow, raised ? clBtnShadow : clBtnHighlight, FBevelWidth);
    };
    bevel(FBevelOuter);
    // The same colour on both sides gives a flat band, and r moves in past it to where the inner
    // bevel starts.
    Frame3D(canvas, r, Color(), Color(), FBorderWidth);
    bevel(FBevelInner);
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(r);
    if (Caption().empty())
        return;
    // A clear brush keeps the text from painting a background box. It is set back to solid after
    // the text.
    canvas->Brush()->SetStyle(bsClear);
    canvas->Font()->SetColor(IsEnabledChain(this) ? Font()->Color() : clGrayText);
    // The height is measured on a fixed letter, so the caption's own characters do not shift it
    // vertically.
    int tw = canvas->TextWidth(Caption()), th = canvas->TextHeight("W");
    // Centred between 1 and 184, a caption 40 wide starts at (1 + 184 - 40) / 2 = 72. One wider
    // than r starts left of it, which is why the clip rectangle follows.
    int x = FAlignment == taLeftJustify    ? r.Left
            : FAlignment == taRightJustify ? r.Right - tw
                                           : (r.Left + r.Right - tw) / 2;
    canvas->SetClipRect(r);
    canvas->TextOut(x, (r.Top + r.Bottom - th) / 2, Caption());
    canvas->Brush()->SetStyle(bsSolid);
}

TClass TPanel::StaticClassType()
{
    // The catalogue gives Color and ParentColor the defaults clWindow and 1; the closing Default()
    // calls bring this list into line with the constructor.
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
            .Add(EventProperty("OnResize", TNotifyEventTypeInfo, &TControl::OnResize))
            .Default("Color", clBtnFace)
            .Default("ParentColor", 0)
            .List());
    return &info;
}

TClass TCustomRadioGroup::StaticClassType()
{
    static const TClassInfo info("TCustomRadioGroup", "ExtCtrls", TCustomGroupBox::StaticClassType(),
                                 FactoryOf<TCustomRadioGroup>(), {});
    return &info;
}
