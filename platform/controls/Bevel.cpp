/*
 * Paints a bevel as a box, a frame or a line along one edge, using a shadow and a highlight colour
 * to suggest depth. The setters store a changed Shape or Style and invalidate the control; Paint
 * then works out colours and coordinates afresh from both fields and the current size.
 */
#include "platform/controls/ExtCtrls.h"

TBevel::TBevel(TComponent* AOwner) : TGraphicControl(AOwner)
{
    SetControlStyle(ControlStyle() - TControlStyle{csOpaque});
    SetBounds(0, 0, 50, 50);
}

TClass TBevel::StaticClassType()
{
    // The defaults given here are what the stream leaves out, so a new bevel has to start as bsBox
    // and bsLowered for a stored form to load back the same.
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

void TBevel::Paint()
{
    TCanvas* canvas = Canvas();
    // Nothing is filled: a bevel lies over its parent's face.
    TColor dark = FStyle == bsLowered ? clBtnShadow : clBtnHighlight;
    // Raised merely swaps the two colours, so the shapes below are drawn the same way for both
    // styles.
    TColor light = FStyle == bsLowered ? clBtnHighlight : clBtnShadow;
    int w = Width(), h = Height();
    // Right and bottom are the coordinates of the lines themselves, hence the w - 1 and h - 1
    // below: a width of 50 puts the right side at column 49. The second colour carries on from the
    // top right corner, where the pen stopped.
    auto box = [&](TRect r, TColor topLeft, TColor bottomRight) {
        canvas->Pen()->SetColor(topLeft);
        canvas->MoveTo(r.Left, r.Bottom);
        canvas->LineTo(r.Left, r.Top);
        canvas->LineTo(r.Right, r.Top);
        canvas->Pen()->SetColor(bottomRight);
        canvas->LineTo(r.Right, r.Bottom);
        canvas->LineTo(r.Left, r.Bottom);
    };
    auto line = [&](TColor color, int x1, int y1, int x2, int y2) {
        canvas->Pen()->SetColor(color);
        canvas->MoveTo(x1, y1);
        canvas->LineTo(x2, y2);
    };
    switch (FShape) {
    case bsBox: box(TRect{0, 0, w - 1, h - 1}, dark, light); break;
    case bsFrame:
        // Two boxes, the lower-right one in the light colour: an etched groove or ridge.
        box(TRect{1, 1, w - 1, h - 1}, light, light);
        // Drawn second so that dark wins where the two boxes cross.
        box(TRect{0, 0, w - 2, h - 2}, dark, dark);
        break;
    case bsTopLine:
        line(dark, 0, 0, w, 0);
        line(light, 0, 1, w, 1);
        break;
    // The pair takes the last two rows, 48 and 49 for a height of 50, with dark above light.
    case bsBottomLine:
        line(dark, 0, h - 2, w, h - 2);
        line(light, 0, h - 1, w, h - 1);
        break;
    case bsLeftLine:
        line(dark, 0, 0, 0, h);
        line(light, 1, 0, 1, h);
        break;
    case bsRightLine:
        line(dark, w - 2, 0, w - 2, h);
        line(light, w - 1, 0, w - 1, h);
        break;
    }
}
