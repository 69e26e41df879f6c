/*
 * Gives the abstract grid its style flags, a 320 by 120 size, a tab stop and class information
 * without properties of its own.
 */
#include "platform/vcl/Grids.h"

TCustomGrid::TCustomGrid(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetControlStyle({csCaptureMouse, csOpaque, csDoubleClicks});
    SetBounds(0, 0, 320, 120);
    SetTabStop(true);
}

TClass TCustomGrid::StaticClassType()
{
    static const TClassInfo info("TCustomGrid", "Grids", TCustomControl::StaticClassType(), FactoryOf<TCustomGrid>(),
                                 {});
    return &info;
}
