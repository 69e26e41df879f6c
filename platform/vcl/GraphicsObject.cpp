/*
 * Describes TGraphicsObject at run time as a child of TPersistent that adds no properties.
 */
#include "platform/vcl/GraphicsObject.h"

#include "platform/vcl/TypInfo.h"

TClass TGraphicsObject::StaticClassType() {
    static const TClassInfo info("TGraphicsObject", "Graphics", TPersistent::StaticClassType(),
                                 FactoryOf<TGraphicsObject>(), {});
    return &info;
}
