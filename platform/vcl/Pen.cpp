/*
 * Keeps a pen's colour, style and width, and calls Changed only when one of them really takes a
 * new value. The class information publishes the three through the same setters, so a value set by
 * way of a property is reported like one set in code.
 */
#include "platform/vcl/Pen.h"

#include "platform/vcl/TypInfo.h"

TClass TPen::StaticClassType() {
    static const TClassInfo info("TPen", "Graphics", TGraphicsObject::StaticClassType(), FactoryOf<TPen>(),
                                 {
                                     Property("Color", TColorTypeInfo, &TPen::Color, &TPen::SetColor,
                                              DefaultValue(clBlack)),
                                     Property("Style", TPenStyleTypeInfo, &TPen::Style, &TPen::SetStyle,
                                              DefaultValue(psSolid)),
                                     Property("Width", IntegerTypeInfo, &TPen::Width, &TPen::SetWidth,
                                              DefaultValue(1)),
                                 });
    return &info;
}

void TPen::Assign(TPersistent* source) {
    // A null source, or one that is not a pen, fails the cast and is left to the base class.
    auto* pen = dynamic_cast<TPen*>(source);
    if (!pen) {
        TGraphicsObject::Assign(source);
        return;
    }
    if (FColor == pen->FColor && FStyle == pen->FStyle && FWidth == pen->FWidth)
        return;
    // The fields are written directly, as the setters would call Changed up to three times for one
    // assignment.
    FColor = pen->FColor;
    FStyle = pen->FStyle;
    FWidth = pen->FWidth;
    Changed();
}

void TPen::SetColor(TColor value) {
    if (value == FColor)
        return;
    FColor = value;
    Changed();
}

void TPen::SetStyle(TPenStyle value) {
    if (value == FStyle)
        return;
    FStyle = value;
    Changed();
}

void TPen::SetWidth(int value) {
    if (value == FWidth)
        return;
    FWidth = value;
    Changed();
}
