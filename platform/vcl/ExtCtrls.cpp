#include "platform/vcl/ExtCtrls.h"

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csDoubleClicks});
    SetBounds(0, 0, 185, 41);
    SetColor(-16); // clBtnFace
    SetParentColor(false);
}

TClass TCustomPanel::StaticClassType()
{
    static const TClassInfo info("TCustomPanel", "ExtCtrls", TCustomControl::StaticClassType(),
                                 FactoryOf<TCustomPanel>(), {});
    return &info;
}

TClass TPanel::StaticClassType()
{
    static const TClassInfo info(
        "TPanel", "ExtCtrls", TCustomPanel::StaticClassType(), FactoryOf<TPanel>(),
        TPublishedList()
            .Inherited({"Align"})
            .Add(Property("Alignment", TAlignmentTypeInfo, &TPanel::Alignment, &TPanel::SetAlignment,
                          DefaultValue(taCenter)))
            .Add(Property("BevelInner", TPanelBevelTypeInfo, &TPanel::BevelInner, &TPanel::SetBevelInner,
                          DefaultValue(bvNone)))
            .Add(Property("BevelOuter", TPanelBevelTypeInfo, &TPanel::BevelOuter, &TPanel::SetBevelOuter,
                          DefaultValue(bvRaised)))
            .Add(Property("BevelWidth", TBevelWidthTypeInfo, &TPanel::BevelWidth, &TPanel::SetBevelWidth,
                          DefaultValue(1)))
            .Add(Property("BorderWidth", TBorderWidthTypeInfo, &TPanel::BorderWidth, &TPanel::SetBorderWidth,
                          DefaultValue(0)))
            .Add(Property("BorderStyle", TBorderStyleTypeInfo, &TPanel::BorderStyle, &TPanel::SetBorderStyle,
                          DefaultValue(bsNone)))
            .Inherited({"DragCursor", "DragMode", "Enabled", "Caption", "Color", "Ctl3D", "Font"})
            .Add(Property("Locked", BooleanTypeInfo, &TPanel::Locked, &TPanel::SetLocked, DefaultValue(0)))
            .Inherited({"ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint",
                        "TabOrder", "TabStop", "Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver",
                        "OnEndDrag", "OnEnter", "OnExit", "OnMouseDown", "OnMouseMove", "OnMouseUp"})
            .Add(EventProperty("OnResize", TNotifyEventTypeInfo, &TPanel::OnResize))
            .List());
    return &info;
}

TClass TCustomRadioGroup::StaticClassType()
{
    static const TClassInfo info("TCustomRadioGroup", "ExtCtrls", TCustomGroupBox::StaticClassType(),
                                 FactoryOf<TCustomRadioGroup>(), {});
    return &info;
}
