/*
 * Supplies the class information that registers the masked edit under its parent.
 */
#include "platform/controls/Mask.h"

TClass TCustomMaskEdit::StaticClassType()
{
    static const TClassInfo info("TCustomMaskEdit", "Mask", TCustomEdit::StaticClassType(),
                                 FactoryOf<TCustomMaskEdit>(), {});
    return &info;
}
