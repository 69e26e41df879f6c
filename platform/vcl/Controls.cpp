/*
 * Keeps controls and the parents that list them in step, and builds the type information that
 * control classes publish. A change of parent goes through SetParent, which refuses loops and
 * leaves the rest to RemoveControl and InsertControl, where the child list and the child's FParent
 * change together. Changes of position and size meet in SetBounds, which reports them to virtual
 * message handlers. Published lists take their common properties by name from one shared
 * catalogue, built on first use.
 */
#include "platform/vcl/Controls.h"

#include "platform/vcl/SysUtils.h"

#include <algorithm>
#include <map>

namespace {

// Types of the graphics and menu units, named here for the published lists.
constexpr TTypeInfo TColorTypeInfo{tkInteger, "TColor", otSLong, INT32_MIN, INT32_MAX};
constexpr TTypeInfo TFontTypeInfo{tkClass, "TFont"};
constexpr TTypeInfo TPopupMenuTypeInfo{tkClass, "TPopupMenu"};

// The std::less<> comparison lets Inherited look up a string_view without building a string for
// it.
const std::map<std::string, TPropInfo, std::less<>>& InheritedCatalogue()
{
    static const auto catalogue = [] {
        std::map<std::string, TPropInfo, std::less<>> map;
        // The name is copied out before info is moved into the map. emplace keeps the first entry
        // for a name, so a second property added under the same name would be dropped.
        auto add = [&](TPropInfo info) {
            std::string name = info.Name;
            map.emplace(std::move(name), std::move(info));
        };
        add(Property("Align", TAlignTypeInfo, &TControl::Align, &TControl::SetAlign, DefaultValue(alNone)));
        add(Property("Caption", TCaptionTypeInfo, &TControl::Caption, &TControl::SetCaption));
        // The default has to match the initial FColor. A colour taken from the parent counts as
        // not stored.
        add(StoredWhen(Property("Color", TColorTypeInfo, &TControl::Color, &TControl::SetColor, DefaultValue(-6)),
                       &TControl::IsColorStored));
        add(Property("DragCursor", TCursorTypeInfo, &TControl::DragCursor, &TControl::SetDragCursor,
                     DefaultValue(crDrag)));
        add(Property("DragMode", TDragModeTypeInfo, &TControl::DragMode, &TControl::SetDragMode,
                     DefaultValue(dmManual)));
        add(Property("Enabled", BooleanTypeInfo, &TControl::Enabled, &TControl::SetEnabled, DefaultValue(1)));
        // Described by type alone, with no getter or setter given here; PopupMenu below is the
        // same.
        add(PropertyOfType("Font", TFontTypeInfo));
        add(Property("ParentColor", BooleanTypeInfo, &TControl::ParentColor, &TControl::SetParentColor,
                     DefaultValue(1)));
        add(Property("ParentFont", BooleanTypeInfo, &TControl::ParentFont, &TControl::SetParentFont, DefaultValue(1)));
        add(Property("ParentShowHint", BooleanTypeInfo, &TControl::ParentShowHint, &TControl::SetParentShowHint,
                     DefaultValue(1)));
        add(PropertyOfType("PopupMenu", TPopupMenuTypeInfo));
        add(StoredWhen(Property("ShowHint", BooleanTypeInfo, &TControl::ShowHint, &TControl::SetShowHint),
                       &TControl::IsShowHintStored));
        add(Property("Visible", BooleanTypeInfo, &TControl::Visible, &TControl::SetVisible, DefaultValue(1)));
        add(EventProperty("OnClick", TNotifyEventTypeInfo, &TControl::OnClick));
        add(EventProperty("OnDblClick", TNotifyEventTypeInfo, &TControl::OnDblClick));
        add(EventProperty("OnDragDrop", TDragDropEventTypeInfo, &TControl::OnDragDrop));
        add(EventProperty("OnDragOver", TDragOverEventTypeInfo, &TControl::OnDragOver));
        add(EventProperty("OnEndDrag", TEndDragEventTypeInfo, &TControl::OnEndDrag));
        add(EventProperty("OnMouseDown", TMouseEventTypeInfo, &TControl::OnMouseDown));
        add(EventProperty("OnMouseMove", TMouseMoveEventTypeInfo, &TControl::OnMouseMove));
        add(EventProperty("OnMouseUp", TMouseEventTypeInfo, &TControl::OnMouseUp));

        // From here on the accessors belong to TWinControl. Inherited does not check the class it
        // builds for, so only descendants of TWinControl may name these.
        add(Property("TabOrder", TTabOrderTypeInfo, &TWinControl::TabOrder, &TWinControl::SetTabOrder,
                     DefaultValue(-1)));
        add(Property("TabStop", BooleanTypeInfo, &TWinControl::TabStop, &TWinControl::SetTabStop, DefaultValue(0)));
        add(Property("Ctl3D", BooleanTypeInfo, &TWinControl::Ctl3D, &TWinControl::SetCtl3D));
        add(Property("ParentCtl3D", BooleanTypeInfo, &TWinControl::ParentCtl3D, &TWinControl::SetParentCtl3D,
                     DefaultValue(1)));
        add(EventProperty("OnEnter", TNotifyEventTypeInfo, &TWinControl::OnEnter));
        add(EventProperty("OnExit", TNotifyEventTypeInfo, &TWinControl::OnExit));
        add(EventProperty("OnKeyDown", TKeyEventTypeInfo, &TWinControl::OnKeyDown));
        add(EventProperty("OnKeyPress", TKeyPressEventTypeInfo, &TWinControl::OnKeyPress));
        add(EventProperty("OnKeyUp", TKeyEventTypeInfo, &TWinControl::OnKeyUp));
        return map;
    }();
    return catalogue;
}

} // namespace

// Copies the entries in the order given and leaves the catalogue as it was. A misspelt name shows
// when the class's type information is first built, because that is when this runs.
TPublishedList& TPublishedList::Inherited(std::initializer_list<std::string_view> names)
{
    for (std::string_view name : names) {
        auto it = InheritedCatalogue().find(name);
        if (it == InheritedCatalogue().end())
            throw EPropertyError("No inherited property " + std::string(name));
        FList.push_back(it->second);
    }
    return *this;
}

TPublishedList& TPublishedList::Add(TPropInfo property)
{
    FList.push_back(std::move(property));
    return *this;
}

// TControl --------------------------------------------------------------------------

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {}

// Leaving the parent here keeps its list free of a pointer to a destroyed control. In a destructor
// the call reaches TControl's own SetParent, not a descendant's override.
TControl::~TControl()
{
    Destroying();
    SetParent(nullptr);
}

// Lists only what every control publishes. Align, Caption, Color and the like wait in the
// catalogue, since descendants choose which of them to show.
TClass TControl::StaticClassType()
{
    static const TClassInfo info(
        "TControl", "Controls", TComponent::StaticClassType(), FactoryOf<TControl>(),
        {
            Property("Left", IntegerTypeInfo, &TControl::Left, &TControl::SetLeft),
            Property("Top", IntegerTypeInfo, &TControl::Top, &TControl::SetTop),
            Property("Width", IntegerTypeInfo, &TControl::Width, &TControl::SetWidth),
            Property("Height", IntegerTypeInfo, &TControl::Height, &TControl::SetHeight),
            Property("Cursor", TCursorTypeInfo, &TControl::Cursor, &TControl::SetCursor, DefaultValue(crDefault)),
            Property("Hint", StringTypeInfo, &TControl::Hint, &TControl::SetHint),
        });
    return &info;
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == FParent)
        return;
    // Walks up from the new parent. If a panel holds a group box, giving the panel that group box
    // as parent meets the panel on the second step and throws. Nothing has changed yet, so the old
    // parent stays.
    for (TWinControl* p = parent; p; p = p->Parent())
        if (p == this)
            throw EInvalidOperation("A control cannot be its own parent");
    if (FParent)
        FParent->RemoveControl(this);
    if (parent)
        parent->InsertControl(this);
}

void TControl::SetBounds(int16_t left, int16_t top, int16_t width, int16_t height)
{
    // Compared before the fields are overwritten. Both handlers run after all four are stored, so
    // they see the complete new bounds; unchanged bounds call neither.
    const bool moved = left != FLeft || top != FTop, sized = width != FWidth || height != FHeight;
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    if (moved) {
        // The casts keep the 16 bits of a negative coordinate: -5 travels as 65531 and is -5 again
        // when read as int16_t.
        TMessage message = MakeMessage(WM_MOVE, 0, uint16_t(left), uint16_t(top));
        TWMMove view{message};
        WMMove(view);
    }
    if (sized) {
        TMessage message = MakeMessage(WM_SIZE, 0, uint16_t(width), uint16_t(height));
        TWMSize view{message};
        WMSize(view);
    }
}

// Adds each level's offset, the topmost control's included. Point (1, 1) of a button at (10, 20)
// in a panel at (100, 50) on a form at (200, 100) gives (311, 171).
TPoint TControl::ClientToScreen(TPoint point) const
{
    for (const TControl* c = this; c; c = c->Parent()) {
        point.X += c->Left();
        point.Y += c->Top();
    }
    return point;
}

void TControl::SetColor(int32_t value)
{
    // The flag below is cleared even when the colour is the one already held, so setting it always
    // makes the colour stored.
    FColor = value;
    FParentColor = false;
}

void TControl::SetShowHint(bool value)
{
    // Likewise makes ShowHint a stored value, through IsShowHintStored.
    FShowHint = value;
    FParentShowHint = false;
}

void TControl::ChangeName(const std::string& newName)
{
    // Not while a stored form is read: its stored caption comes after the name.
    bool follow = FControlStyle.Contains(csSetCaption) && !ComponentState().Contains(csLoading) && FCaption == Name();
    // The comparison above must come before this call, after which Name() would no longer be the
    // old name. A Button1 captioned "Button1" follows a new name; one captioned "Save" does not.
    TComponent::ChangeName(newName);
    if (follow)
        SetCaption(newName);
}

// TWinControl -----------------------------------------------------------------------

TWinControl::~TWinControl()
{
    Destroying();
    // The loop ends because SetParent(nullptr) makes RemoveControl shorten the list; an override
    // of SetParent that skips this would keep it running. Taking the last child first means no
    // others have to shift.
    while (!FControls.empty())
        FControls.back()->SetParent(nullptr);
}

TClass TWinControl::StaticClassType()
{
    static const TClassInfo info("TWinControl", "Controls", TControl::StaticClassType(), FactoryOf<TWinControl>(),
                                 {
                                     Property("HelpContext", THelpContextTypeInfo, &TWinControl::HelpContext,
                                              &TWinControl::SetHelpContext, DefaultValue(0)),
                                 });
    return &info;
}

TControl* TWinControl::Controls(int index) const
{
    // Checked as an int, because a negative index cast to size_t would become a huge one.
    if (index < 0 || index >= ControlCount())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return FControls[size_t(index)];
}

void TWinControl::InsertControl(TControl* control)
{
    // Keeps a control from being listed twice.
    if (control->FParent == this)
        return;
    if (control->FParent)
        control->FParent->RemoveControl(control);
    // Listed before FParent is set: if the list cannot grow, the control is left without a parent
    // rather than with one that does not list it.
    FControls.push_back(control);
    control->FParent = this;
}

void TWinControl::RemoveControl(TControl* control)
{
    auto it = std::find(FControls.begin(), FControls.end(), control);
    // A control that is not listed here keeps its FParent, which may name another parent.
    if (it == FControls.end())
        return;
    FControls.erase(it);
    control->FParent = nullptr;
}

// The abstract ancestors publish only what their ancestors publish -------------------

TClass TGraphicControl::StaticClassType()
{
    static const TClassInfo info("TGraphicControl", "Controls", TControl::StaticClassType(),
                                 FactoryOf<TGraphicControl>(), {});
    return &info;
}

TClass TCustomControl::StaticClassType()
{
    static const TClassInfo info("TCustomControl", "Controls", TWinControl::StaticClassType(),
                                 FactoryOf<TCustomControl>(), {});
    return &info;
}

THintWindow::THintWindow(TComponent* AOwner) : TCustomControl(AOwner)
{
    // SetColor also clears ParentColor, so the hint keeps this colour whatever its parent has.
    SetColor(0x80FFFF); // the pale yellow of hints
    SetVisible(false);
}

TClass THintWindow::StaticClassType()
{
    static const TClassInfo info("THintWindow", "Controls", TCustomControl::StaticClassType(),
                                 FactoryOf<THintWindow>(), {});
    return &info;
}
