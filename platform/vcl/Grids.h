// The class library's Grids unit: the abstract grid.
#pragma once

#include "platform/vcl/Controls.h"

class TCustomGrid : public TCustomControl {
public:
    explicit TCustomGrid(TComponent* AOwner);
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
};
