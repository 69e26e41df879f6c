/*
 * Gives the standard controls their starting size, style and tab stop, and describes each class at
 * run time. A StaticClassType builds its TClassInfo in a local static on the first call, and
 * asking for the parent's information there builds the parent first, so nothing depends on the
 * order in which source files are initialised. The parent is written out by hand and need not
 * match the C++ base. TLabel is the one class here that publishes properties; the others pass an
 * empty list.
 */
#include "platform/vcl/StdCtrls.h"

namespace {

// Holds the address of StaticClassType and not its result, so that it can be a compile-time
// constant and builds no class information by itself.
constexpr TTypeInfo TWinControlTypeInfo{tkClass, "TWinControl", otSLong, 0, 0, {}, nullptr, &TWinControl::StaticClassType};

} // namespace

// The sizes and colours each control takes when it is made, as the class library's.

TCustomGroupBox::TCustomGroupBox(TComponent* AOwner) : TCustomControl(AOwner)
{
    // Passes a complete set, where the label's constructor adds one flag to the style it inherits.
    // A new flag for group boxes has to be listed here.
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks});
    SetBounds(0, 0, 185, 105);
}

TClass TCustomGroupBox::StaticClassType()
{
    static const TClassInfo info("TCustomGroupBox", "StdCtrls", TCustomControl::StaticClassType(),
                                 FactoryOf<TCustomGroupBox>(), {});
    return &info;
}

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

void TCustomLabel::Notification(TComponent* component, TOperation operation)
{
    TGraphicControl::Notification(component, operation);
    // The label does not own this control, so the pointer is dropped when its target is removed;
    // otherwise FocusControl would go on returning a control that is gone. The base class handles
    // the notification first in either case.
    if (operation == opRemove && component == FFocusControl)
        FFocusControl = nullptr;
}

TClass TLabel::StaticClassType()
{
    // Properties stand in alphabetical order with the events last, the label's own mixed with
    // names taken over from its ancestors. The defaults equal the field initialisers in
    // TCustomLabel, such as 1 for AutoSize and 0 for WordWrap, so the two have to change together.
    // FocusControl is given no default.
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
            .Inherited({"OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown",
                        "OnMouseMove", "OnMouseUp"})
            .List());
    return &info;
}

// The remaining abstract classes ------------------------------------------------------

TCustomEdit::TCustomEdit(TComponent* AOwner) : TWinControl(AOwner)
{
    SetBounds(0, 0, 121, 25);
    SetTabStop(true);
}

TClass TCustomEdit::StaticClassType()
{
    static const TClassInfo info("TCustomEdit", "StdCtrls", TWinControl::StaticClassType(), FactoryOf<TCustomEdit>(),
                                 {});
    return &info;
}

// The edit's constructor has already run and set 121 by 25 and the tab stop; only the size is
// replaced.
TCustomMemo::TCustomMemo(TComponent* AOwner) : TCustomEdit(AOwner) { SetBounds(0, 0, 185, 89); }

TClass TCustomMemo::StaticClassType()
{
    static const TClassInfo info("TCustomMemo", "StdCtrls", TCustomEdit::StaticClassType(), FactoryOf<TCustomMemo>(),
                                 {});
    return &info;
}

TCustomComboBox::TCustomComboBox(TComponent* AOwner) : TWinControl(AOwner)
{
    SetBounds(0, 0, 145, 25);
    SetTabStop(true);
}

TClass TCustomComboBox::StaticClassType()
{
    static const TClassInfo info("TCustomComboBox", "StdCtrls", TWinControl::StaticClassType(),
                                 FactoryOf<TCustomComboBox>(), {});
    return &info;
}

TClass TButtonControl::StaticClassType()
{
    // Code that walks the class information goes from here straight to TWinControl, although the
    // C++ base is TCustomControl.
    static const TClassInfo info("TButtonControl", "StdCtrls", TWinControl::StaticClassType(),
                                 FactoryOf<TButtonControl>(), {});
    return &info;
}

TCustomCheckBox::TCustomCheckBox(TComponent* AOwner) : TButtonControl(AOwner)
{
    SetBounds(0, 0, 97, 17);
    SetTabStop(true);
}

TClass TCustomCheckBox::StaticClassType()
{
    // If this is the first class asked for, evaluating the parent argument builds the information
    // of TButtonControl, and through it that of TWinControl, before this one.
    static const TClassInfo info("TCustomCheckBox", "StdCtrls", TButtonControl::StaticClassType(),
                                 FactoryOf<TCustomCheckBox>(), {});
    return &info;
}

TCustomListBox::TCustomListBox(TComponent* AOwner) : TWinControl(AOwner)
{
    SetBounds(0, 0, 121, 97);
    SetTabStop(true);
}

TClass TCustomListBox::StaticClassType()
{
    static const TClassInfo info("TCustomListBox", "StdCtrls", TWinControl::StaticClassType(),
                                 FactoryOf<TCustomListBox>(), {});
    return &info;
}
