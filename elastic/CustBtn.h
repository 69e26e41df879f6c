// TCustBtn: the speed button of the child order editor's move buttons. It is the host's
// speed button under a class of the unit's own; it paints as the host's does.
#pragma once

#include "platform/controls/Buttons.h"

class TCustBtn : public TSpeedButton {
public:
    explicit TCustBtn(TComponent* AOwner) : TSpeedButton(AOwner) {}
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
};
