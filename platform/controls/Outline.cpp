/*
 * Sets up the outline control's starting state and the type data by which its properties can be
 * reached by name. The constants at the top describe the enumerations, the option set and the
 * event types, and the list built for TOutline refers to them when it binds names to getters and
 * setters. TCustomOutline holds the state but publishes nothing; TOutline adds no state and
 * publishes it. The lists are built on first request, base class before descendant.
 */
#include "platform/controls/Outline.h"

namespace {

// The order must follow TOutlineStyle, since a value's name is found by position:
// osTreePictureText is 4 and its name is the fifth entry. A new style needs a name here and a
// higher upper bound than the 5 given below.
constexpr std::string_view OutlineStyleNames[] = {"osPictureText", "osPlusMinusPictureText", "osPlusMinusText",
                                                  "osText",        "osTreePictureText",      "osTreeText"};
constexpr std::string_view OutlineOptionNames[] = {"ooDrawTreeRoot", "ooDrawFocusRect", "ooStretchBitmaps"};
constexpr std::string_view OutlineTypeNames[] = {"otStandard", "otOwnerDraw"};

constexpr TTypeInfo TOutlineStyleTypeInfo{tkEnumeration, "TOutlineStyle", "Outline", otUByte, 0, 5, OutlineStyleNames};
constexpr TTypeInfo TOutlineOptionTypeInfo{tkEnumeration,     "TOutlineOption", "Outline", otUByte, 0, 2,
                                           OutlineOptionNames};
// A set has no names of its own. It points at the option enumeration instead, so that constant has
// to be declared first.
constexpr TTypeInfo TOutlineOptionsTypeInfo{tkSet, "TOutlineOptions",      "Outline", otUByte, 0, 0,
                                            {},    &TOutlineOptionTypeInfo};
constexpr TTypeInfo TOutlineTypeTypeInfo{tkEnumeration, "TOutlineType", "Outline", otUByte, 0, 1, OutlineTypeNames};
constexpr TTypeInfo EOutlineChangeTypeInfo{tkMethod, "EOutlineChange", "Outline"};
constexpr TTypeInfo TDrawItemEventTypeInfo{tkMethod, "TDrawItemEvent", "StdCtrls"};
constexpr TTypeInfo TBitmapTypeInfo{tkClass, "TBitmap", "Graphics"};

} // namespace

// The list exists before the body runs, so Lines() and SetLines() can use it without a null test.
TCustomOutline::TCustomOutline(TComponent* AOwner) : TCustomGrid(AOwner), FLines(std::make_unique<TStringList>())
{
    SetBounds(0, 0, 120, 120);
    SetColor(-6); // clWindow
    // Agrees with the ParentColor default of 0 that TOutline publishes in place of the catalogue's
    // 1.
    SetParentColor(false);
}

TCustomOutline::~TCustomOutline() = default;

TClass TCustomOutline::StaticClassType()
{
    static const TClassInfo info("TCustomOutline", "Outline", TCustomGrid::StaticClassType(),
                                 FactoryOf<TCustomOutline>(), {});
    return &info;
}

TClass TOutline::StaticClassType()
{
    // The order of the chain matters. Default() searches the entries listed so far, so TabStop and
    // ParentColor must already have come in through Inherited(); moved ahead of it, the calls
    // would throw EPropertyError. The default of Options is passed as the set's mask, because
    // defaults are held as integers.
    static const TClassInfo info(
        "TOutline", "Outline", TCustomOutline::StaticClassType(), FactoryOf<TOutline>(),
        TPublishedList()
            .Add(Property("Lines", TStringsTypeInfo, &TOutline::Lines, &TOutline::SetLines))
            .Add(Property("OutlineStyle", TOutlineStyleTypeInfo, &TOutline::OutlineStyle, &TOutline::SetOutlineStyle,
                          DefaultValue(osTreePictureText)))
            .Add(EventProperty("OnExpand", EOutlineChangeTypeInfo, &TOutline::OnExpand))
            .Add(EventProperty("OnCollapse", EOutlineChangeTypeInfo, &TOutline::OnCollapse))
            .Add(Property("Options", TOutlineOptionsTypeInfo, &TOutline::Options, &TOutline::SetOptions,
                          DefaultValue(int32_t(TOutlineOptions{ooDrawTreeRoot, ooDrawFocusRect}.Mask()))))
            .Add(Property("Style", TOutlineTypeTypeInfo, &TOutline::Style, &TOutline::SetStyle,
                          DefaultValue(otStandard)))
            .Add(Property("ItemHeight", IntegerTypeInfo, &TOutline::ItemHeight, &TOutline::SetItemHeight))
            .Add(PropertyOfType("OnDrawItem", TDrawItemEventTypeInfo))
            .Inherited({"Align",      "Enabled",   "Font",    "Color",   "ParentColor", "ParentCtl3D", "Ctl3D",
                        "TabOrder",   "TabStop",   "Visible", "OnClick", "DragMode",    "DragCursor",  "OnDragDrop",
                        "OnDragOver", "OnEndDrag", "OnEnter", "OnExit",  "OnKeyDown",   "OnKeyPress",  "OnKeyUp"})
            .Add(Property("BorderStyle", TBorderStyleTypeInfo, &TOutline::BorderStyle, &TOutline::SetBorderStyle,
                          DefaultValue(bsSingle)))
            .Add(Property("ItemSeparator", StringTypeInfo, &TOutline::ItemSeparator, &TOutline::SetItemSeparator))
            .Add(PropertyOfType("PictureClosed", TBitmapTypeInfo))
            .Add(PropertyOfType("PictureOpen", TBitmapTypeInfo))
            .Add(PropertyOfType("PictureMinus", TBitmapTypeInfo))
            .Add(PropertyOfType("PicturePlus", TBitmapTypeInfo))
            .Add(PropertyOfType("PictureLeaf", TBitmapTypeInfo))
            .Inherited({"OnDblClick"})
            .Add(Property("ScrollBars", TScrollStyleTypeInfo, &TOutline::ScrollBars, &TOutline::SetScrollBars,
                          DefaultValue(ssBoth)))
            .Inherited(
                {"OnMouseDown", "OnMouseMove", "OnMouseUp", "PopupMenu", "ParentFont", "ParentShowHint", "ShowHint"})
            .Default("TabStop", 1)
            .Default("ParentColor", 0)
            .List());
    return &info;
}
