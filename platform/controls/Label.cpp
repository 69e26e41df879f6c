// The label: its caption, plain or word-wrapped, and the accelerator key it passes on to
// the control it names.
#include "platform/controls/StdCtrls.h"

#include <string>
#include <vector>

TCustomLabel::TCustomLabel(TComponent* AOwner) : TGraphicControl(AOwner)
{
    SetControlStyle(ControlStyle() + TControlStyle{csOpaque});
    SetBounds(0, 0, 65, 17);
}

TClass TCustomLabel::StaticClassType()
{
    static const TClassInfo info("TCustomLabel", "StdCtrls", TGraphicControl::StaticClassType(),
                                 FactoryOf<TCustomLabel>(), {});
    return &info;
}

void TCustomLabel::SetFocusControl(TWinControl* value)
{
    FFocusControl = value;
    // Asks the control to announce its end, so that Notification can clear the pointer before it
    // dangles.
    if (value)
        value->FreeNotification(this);
}

void TCustomLabel::Notification(TComponent* component, TOperation operation)
{
    TGraphicControl::Notification(component, operation);
    // Other components are announced here too, so only the removal of the linked control clears
    // the link.
    if (operation == opRemove && component == FFocusControl)
        FFocusControl = nullptr;
}

bool TCustomLabel::AnswersToAccel(char character) const
{
    // A label without a linked control claims no key, nor does one that shows its marks as plain
    // text.
    return FFocusControl && FShowAccelChar && IsAccel(character, Caption());
}

void TCustomLabel::AccelPressed(bool)
{
    // The target may be unable to take the focus at this moment; the key then does nothing.
    if (FFocusControl && FFocusControl->CanFocus())
        FFocusControl->SetFocus();
}

TClass TLabel::StaticClassType()
{
    static const TClassInfo info(
        "TLabel", "StdCtrls", TCustomLabel::StaticClassType(), FactoryOf<TLabel>(),
        TPublishedList()
            .Inherited({"Align"})
            .Add(Property("Alignment", TAlignmentTypeInfo, &TLabel::Alignment, &TLabel::SetAlignment,
                          DefaultValue(taLeftJustify)))
            .Add(Property("AutoSize", BooleanTypeInfo, &TLabel::AutoSize, &TLabel::SetAutoSize, DefaultValue(1)))
            .Inherited({"Caption", "Color", "DragCursor", "DragMode", "Enabled"})
            .Add(Property("FocusControl", TWinControlTypeInfo, &TLabel::FocusControl, &TLabel::SetFocusControl))
            .Inherited({"Font", "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu"})
            .Add(Property("ShowAccelChar", BooleanTypeInfo, &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar,
                          DefaultValue(1)))
            .Inherited({"ShowHint"})
            .Add(Property("Transparent", BooleanTypeInfo, &TLabel::Transparent, &TLabel::SetTransparent,
                          DefaultValue(0)))
            .Inherited({"Visible"})
            .Add(Property("WordWrap", BooleanTypeInfo, &TLabel::WordWrap, &TLabel::SetWordWrap, DefaultValue(0)))
            .Inherited({"OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown", "OnMouseMove",
                        "OnMouseUp"})
            .List());
    return &info;
}

void TCustomLabel::Paint()
{
    TCanvas* canvas = Canvas();
    if (!FTransparent) {
        canvas->Brush()->SetColor(Color());
        canvas->FillRect(ClientRect());
    }
    // Text is drawn with a clear brush, so that it does not fill its own background and a
    // transparent label lets its parent show through. The solid style is put back at the end for
    // whoever draws next.
    canvas->Brush()->SetStyle(bsClear);
    bool enabled = IsEnabledChain(this);
    // The lines still carry their accelerator marks, which the drawing below needs. Without word
    // wrap the whole caption is one line.
    const std::vector<std::string> lines =
        FWordWrap ? WrapText(canvas, Caption(), Width(), FShowAccelChar) : std::vector<std::string>{Caption()};
    const int lineHeight = canvas->TextHeight("0");
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // Used for measuring only: the marks would otherwise count in the width and push
        // right-aligned or centred text off its place.
        std::string shown = FShowAccelChar ? StripAccelChars(line) : line;
        int tw = canvas->TextWidth(shown);
        // In a label 65 wide, text 25 wide starts at 0, 40 or 20 for left, right or centre.
        int x = FAlignment == taLeftJustify ? 0 : FAlignment == taRightJustify ? Width() - tw : (Width() - tw) / 2;
        int y = int(i) * lineHeight;
        auto draw = [&](int dx, int dy) {
            if (FShowAccelChar)
                DrawAccelText(canvas, x + dx, y + dy, line);
            else
                canvas->TextOut(x + dx, y + dy, line);
        };
        // Disabled text looks engraved: a light copy one pixel down and right, then the dark text
        // over it. The order matters, as the second covers the first, and the light colour is set
        // again for each line because the previous one left the dark colour behind.
        if (!enabled) {
            canvas->Font()->SetColor(clBtnHighlight);
            draw(1, 1);
            canvas->Font()->SetColor(clBtnShadow);
        }
        draw(0, 0);
    }
    canvas->Brush()->SetStyle(bsSolid);
}
