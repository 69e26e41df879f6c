/*
 * Keeps a brush's colour and style and publishes both as properties with defaults. Assign and
 * SetColor compare before they write, so setting what is already there reports nothing.
 */
#include "platform/graphics/Brush.h"

#include "platform/classes/TypInfo.h"

TClass TBrush::StaticClassType()
{
    static const TClassInfo info(
        "TBrush", "Graphics", TGraphicsObject::StaticClassType(), FactoryOf<TBrush>(),
        {
            Property("Color", TColorTypeInfo, &TBrush::Color, &TBrush::SetColor, DefaultValue(clWhite)),
            Property("Style", TBrushStyleTypeInfo, &TBrush::Style, &TBrush::SetStyle, DefaultValue(bsSolid)),
        });
    return &info;
}

void TBrush::Assign(TPersistent* source)
{
    // The cast also yields null for a null source, which therefore goes to the base class as well.
    auto* brush = dynamic_cast<TBrush*>(source);
    if (!brush) {
        TGraphicsObject::Assign(source);
        return;
    }
    // Both fields are compared and copied together, so a copy is reported once.
    if (FColor == brush->FColor && FStyle == brush->FStyle)
        return;
    FColor = brush->FColor;
    FStyle = brush->FStyle;
    Changed();
}

void TBrush::SetColor(TColor value)
{
    // Giving a clear brush a colour makes it solid, so that the colour is seen.
    if (value == FColor && FStyle == bsSolid)
        return;
    FColor = value;
    FStyle = bsSolid;
    Changed();
}

void TBrush::SetStyle(TBrushStyle value) { Change(FStyle, value); }
