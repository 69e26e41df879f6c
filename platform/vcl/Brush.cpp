#include "platform/vcl/Brush.h"

void TBrush::Assign(TPersistent* source) {
    auto* brush = dynamic_cast<TBrush*>(source);
    if (!brush) {
        TGraphicsObject::Assign(source);
        return;
    }
    if (FColor == brush->FColor && FStyle == brush->FStyle)
        return;
    FColor = brush->FColor;
    FStyle = brush->FStyle;
    Changed();
}

void TBrush::SetColor(TColor value) {
    // Giving a clear brush a colour makes it solid, so that the colour is seen.
    if (value == FColor && FStyle == bsSolid)
        return;
    FColor = value;
    FStyle = bsSolid;
    Changed();
}

void TBrush::SetStyle(TBrushStyle value) {
    if (value == FStyle)
        return;
    FStyle = value;
    Changed();
}
