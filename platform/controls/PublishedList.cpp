// The published lists of the controls: the standard cursors' identifiers, and the properties
// TControl and TWinControl declare that descendants publish by name.
#include "platform/controls/Controls.h"

#include "platform/rtl/SysUtils.h"

#include <map>

namespace {

// Serves both directions of the lookup. The search is linear and the first match wins, so values
// and names should stay unique.
constexpr std::pair<TCursor, std::string_view> CursorNames[] = {
    {crDefault, "crDefault"},     {crNone, "crNone"},     {crArrow, "crArrow"},       {crCross, "crCross"},
    {crIBeam, "crIBeam"},         {crSize, "crSize"},     {crSizeNESW, "crSizeNESW"}, {crSizeNS, "crSizeNS"},
    {crSizeNWSE, "crSizeNWSE"},   {crSizeWE, "crSizeWE"}, {crUpArrow, "crUpArrow"},   {crHourGlass, "crHourGlass"},
    {crDrag, "crDrag"},           {crNoDrop, "crNoDrop"}, {crHSplit, "crHSplit"},     {crVSplit, "crVSplit"},
    {crMultiDrag, "crMultiDrag"},
};

} // namespace

// Writes ident only when a name is found. On false it keeps its old content, so the caller must
// test the result and deal with a cursor number that has no name.
bool CursorToIdent(int32_t cursor, std::string& ident)
{
    for (const auto& [value, name] : CursorNames)
        if (value == cursor) {
            ident = name;
            return true;
        }
    return false;
}

// Case does not matter: "CRDRAG" finds crDrag. On false, cursor is left as it was.
bool IdentToCursor(std::string_view ident, int32_t& cursor)
{
    for (const auto& [value, name] : CursorNames)
        if (SameText(name, ident)) {
            cursor = value;
            return true;
        }
    return false;
}

namespace {

// The menu unit's type, named here for the published lists.
constexpr TTypeInfo TPopupMenuTypeInfo{tkClass, "TPopupMenu", "Menus"};

// Returns the shared table from which Inherited() copies entries. It is built on the first call,
// so a class list may ask for it at whatever point that list is itself first needed. The
// std::less<> comparison lets a string_view be looked up without making a string, and it is
// case-sensitive.
const std::map<std::string, TPropInfo, std::less<>>& InheritedCatalogue()
{
    static const auto catalogue = [] {
        std::map<std::string, TPropInfo, std::less<>> map;
        // The name is copied out first because info is then moved into the map. emplace keeps an
        // existing entry, so a second add under the same name would be dropped without an error.
        auto add = [&](TPropInfo info) {
            std::string name = info.Name;
            map.emplace(std::move(name), std::move(info));
        };
        // The defaults here are the general ones. A class whose constructor sets something else
        // must correct its own list with Default(), as the panel does for Color.
        add(Property("Align", TAlignTypeInfo, &TControl::Align, &TControl::SetAlign, DefaultValue(alNone)));
        add(Property("Caption", TCaptionTypeInfo, &TControl::Caption, &TControl::SetCaption));
        // StoredWhen ties the entry to a member function of the control, so whether the value
        // counts as stored can depend on the object's state as well as on a fixed default.
        add(StoredWhen(Property("Color", TColorTypeInfo, &TControl::Color, &TControl::SetColor, DefaultValue(clWindow)),
                       &TControl::IsColorStored));
        add(Property("DragCursor", TCursorTypeInfo, &TControl::DragCursor, &TControl::SetDragCursor,
                     DefaultValue(crDrag)));
        add(Property("DragMode", TDragModeTypeInfo, &TControl::DragMode, &TControl::SetDragMode,
                     DefaultValue(dmManual)));
        add(Property("Enabled", BooleanTypeInfo, &TControl::Enabled, &TControl::SetEnabled, DefaultValue(1)));
        add(StoredWhen(Property("Font", TFontTypeInfo, &TControl::Font, &TControl::SetFont), &TControl::IsFontStored));
        add(Property("ParentColor", BooleanTypeInfo, &TControl::ParentColor, &TControl::SetParentColor,
                     DefaultValue(1)));
        add(Property("ParentFont", BooleanTypeInfo, &TControl::ParentFont, &TControl::SetParentFont, DefaultValue(1)));
        add(Property("ParentShowHint", BooleanTypeInfo, &TControl::ParentShowHint, &TControl::SetParentShowHint,
                     DefaultValue(1)));
        // Carries a name and a type but no getter or setter, unlike its neighbours.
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

        // From here on the accessors are members of TWinControl, so these names suit windowed
        // controls only. A list for a class derived from TGraphicControl, such as TSpeedButton,
        // must leave them out.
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

// Appends copies in the order given. An unknown name, or one in different case, throws
// EPropertyError; names handled before it have already been added.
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

// Changes the first entry with that name, ignoring case, and throws when there is none. Call it
// after the Add() or Inherited() that brings the entry in.
TPublishedList& TPublishedList::Default(std::string_view name, int32_t value)
{
    for (TPropInfo& property : FList)
        if (SameText(property.Name, name)) {
            // The list holds its own copy of the entry, so the catalogue and the lists of other
            // classes keep their default.
            property.Default = DefaultValue(value);
            return *this;
        }
    throw EPropertyError("No listed property " + std::string(name));
}

// Does not look for a name already listed: a repeated one stays as a second entry, which Default()
// would not reach.
TPublishedList& TPublishedList::Add(TPropInfo property)
{
    FList.push_back(std::move(property));
    return *this;
}
