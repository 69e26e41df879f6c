/*
 * Publishes the pen's three properties with their defaults and passes each change through the
 * base's notification.
 */
#include "platform/graphics/Pen.h"

#include "platform/classes/TypInfo.h"

TClass TPen::StaticClassType()
{
    static const TClassInfo info(
        "TPen", "Graphics", TGraphicsObject::StaticClassType(), FactoryOf<TPen>(),
        {
            Property("Color", TColorTypeInfo, &TPen::Color, &TPen::SetColor, DefaultValue(clBlack)),
            Property("Style", TPenStyleTypeInfo, &TPen::Style, &TPen::SetStyle, DefaultValue(psSolid)),
            Property("Width", IntegerTypeInfo, &TPen::Width, &TPen::SetWidth, DefaultValue(1)),
        });
    return &info;
}

void TPen::Assign(TPersistent* source)
{
    auto* pen = dynamic_cast<TPen*>(source);
    if (!pen) {
        TGraphicsObject::Assign(source);
        return;
    }
    // Equal pens, including a pen assigned to itself, raise no event. Otherwise the fields are set
    // directly, so that OnChange is called once rather than once for each field.
    if (FColor == pen->FColor && FStyle == pen->FStyle && FWidth == pen->FWidth)
        return;
    FColor = pen->FColor;
    FStyle = pen->FStyle;
    FWidth = pen->FWidth;
    Changed();
}

void TPen::SetColor(TColor value) { Change(FColor, value); }

// Drawing code learns of a new style through OnChange, which Change calls after storing it.
void TPen::SetStyle(TPenStyle value) { Change(FStyle, value); }

void TPen::SetWidth(int value) { Change(FWidth, value); }
