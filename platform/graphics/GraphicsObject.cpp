/*
 * Builds the class information of the drawing tools' base once, on first use, without properties.
 */
#include "platform/graphics/GraphicsObject.h"

#include "platform/classes/TypInfo.h"

TClass TGraphicsObject::StaticClassType()
{
    static const TClassInfo info("TGraphicsObject", "Graphics", TPersistent::StaticClassType(),
                                 FactoryOf<TGraphicsObject>(), {});
    return &info;
}
