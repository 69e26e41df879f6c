/*
 * Sets up an elastic panel, publishes its properties, guards the values assigned to them and
 * carries the child order through a form stream. A setter that passes its check stores the value
 * through Change, which skips equal values and otherwise asks for a repaint; Invalidate then holds
 * further requests back while FPaintPending is set. The child order lives in FCtOrd, ended by
 * OrderEnd, and travels apart from the published list by way of DefineProperties, ReadOrder and
 * WriteOrder. Registration ties the class names to their class information, so that stored forms
 * can name them.
 */
#include "elastic/KorElastic.h"

#include "elastic/CustBtn.h"

#include "platform/classes/ClassRegistry.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "platform/module/Module.h"
#include "platform/rtl/SysUtils.h"

namespace {

// The fixed text that ChildOrder reads as. It carries no order: the real one is streamed as
// "CtOrd".
const std::string ChangeOrderText = "<Change Order>";

} // namespace

TKorElastic::TKorElastic(TComponent* AOwner) : TCustomPanel(AOwner)
{
    // The host panel's style without csSetCaption: the caption does not follow the name.
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks});
    FLeftPartner = FTopPartner = FRightPartner = FBottomPartner = nullptr;
    FInMove = false;
    FAlignChildren = acNone;
    FChildSpacing = 2;
    FBorderSpacing = 2;
    FNumCols = 2;
    FNumRows = 2;
    FShadowHighColor = clBtnHighlight;
    FShadowLowColor = clBtnShadow;
    SetBorderStyle(bsNone);
    SetColor(clBtnFace);
    SetParentColor(false);
    SetAlign(alNone);
    FBevelInner = bvRaised;
    FAutoWrap = awNone;
    FAutoAlignChildren = false;
    FVersion = "Ver 1.1";
    FAbout = "About...";
    SetWidth(50);
    SetHeight(50);
    SetVisible(true);
    FOrderCount = 0;
    FLastChildCount = 0;
    FEditingOrder = false;
    FLabelType = lbNone;
    // The labels have a font object of their own that starts as a copy of the panel's font, so the
    // panel's font must be readable by this point.
    FLabelFont = std::make_unique<TFont>();
    FLabelFont->Assign(Font());
    FChildOrder = ChangeOrderText;
    // Every entry becomes the end mark, not just the first. WriteOrder then writes an empty list
    // for a new panel, and a short list read by ReadOrder is already ended behind its last entry.
    FCtOrd.fill(OrderEnd);
    FLabelFont3DColor = clWhite;
    FLabelFont3DStrong = false;
    // A flag left set here would make Invalidate drop the requests that follow.
    FPaintPending = false;
    FCaptionHeight = 0;
    FControlEnd = 0;
    FBitMap = std::make_unique<TBitmap>();
    // The handler captures this panel by plain pointer. That holds because the panel owns the
    // bitmap and releases it in its destructor.
    FBitMap->OnChange = [this](TObject* sender) { BitMapChanged(sender); };
}

TKorElastic::~TKorElastic()
{
    // Partners refer to each other by plain pointers, so all four links are dissolved while this
    // object is still whole; a partner left linked would go on pointing to a destroyed panel.
    for (const TSide* side : {&LeftSide, &RightSide, &TopSide, &BottomSide})
        Unlink(*side);
    // Released here, before the base class destructor runs, because the bitmap's change handler
    // calls back into this panel.
    FBitMap.reset();
    FLabelFont.reset();
}

TClass TKorElastic::StaticClassType()
{
    using K = TKorElastic;
    // Built on the first call and shared by all later ones. Where one of the panel's own
    // properties has a DefaultValue, it equals what a new panel holds, such as 2 for NumCols or
    // bvRaised for BevelInner; change the constructor and this list together. BitMap stands ahead
    // of BitMapAlign, whose setter needs a picture to be present.
    static const TClassInfo info(
        "TKorElastic", "Elastic", TCustomPanel::StaticClassType(), FactoryOf<TKorElastic>(),
        TPublishedList()
            .Add(Property("CaptionHeight", IntegerTypeInfo, &K::CaptionHeight, &K::SetCaptionHeight))
            .Add(Property("CaptionColor", TColorTypeInfo, &K::CaptionColor, &K::SetCaptionColor))
            .Add(Property("EnableSplitLine", BooleanTypeInfo, &K::EnableSplitLine, &K::SetEnableSplitLine))
            .Add(Property("ControlEnd", IntegerTypeInfo, &K::ControlEnd, &K::SetControlEnd))
            .Inherited({"Align"})
            .Add(Property("BitMap", TBitmapTypeInfo, &K::BitMap, &K::SetBitMap))
            .Add(Property("BitMapAlign", TBitMapAlignTypeInfo, &K::BitMapAlign, &K::SetBitMapAlign))
            .Add(Property("AutoAlignChildren", BooleanTypeInfo, &K::AutoAlignChildren, &K::SetAutoAlignChildren))
            .Add(Property("About", StringTypeInfo, &K::About, &K::SetAbout, NeverStored))
            .Add(Property("AlignChildren", TAlignChildTypeInfo, &K::AlignChildren, &K::SetAlignChildren))
            .Add(Property("AutoWrap", TAutoWrapTypeInfo, &K::AutoWrap, &K::SetAutoWrap, DefaultValue(awNone)))
            .Add(Property("BevelWidth", TBevelWidthTypeInfo, &TCustomPanel::BevelWidth, &TCustomPanel::SetBevelWidth,
                          DefaultValue(1)))
            .Add(Property("BorderStyle", TBorderStyleTypeInfo, &TCustomPanel::BorderStyle,
                          &TCustomPanel::SetBorderStyle, DefaultValue(bsNone)))
            .Add(Property("CaptionPos", TCaptionTypeTypeInfo, &K::CaptionPos, &K::SetCaptionPos))
            .Add(Property("BorderSpacing", IntegerTypeInfo, &K::BorderSpacing, &K::SetBorderSpacing, DefaultValue(2)))
            .Add(Property("ChildSpacing", IntegerTypeInfo, &K::ChildSpacing, &K::SetChildSpacing, DefaultValue(2)))
            .Add(Property("ChildOrder", StringTypeInfo, &K::ChildOrder, &K::SetChildOrder))
            .Add(Property("LeftElastic", StringTypeInfo, &K::LeftElastic, &K::SetLeftElastic))
            .Add(Property("RightElastic", StringTypeInfo, &K::RightElastic, &K::SetRightElastic))
            .Add(Property("TopElastic", StringTypeInfo, &K::TopElastic, &K::SetTopElastic))
            .Add(Property("BottomElastic", StringTypeInfo, &K::BottomElastic, &K::SetBottomElastic))
            .Add(Property("LimitToClientArea", BooleanTypeInfo, &K::LimitToClientArea, &K::SetLimitToClientArea,
                          DefaultValue(0)))
            .Add(Property("Floating", BooleanTypeInfo, &K::Floating, &K::SetFloating, DefaultValue(0)))
            .Add(Property("Sizeable", BooleanTypeInfo, &K::Sizeable, &K::SetSizeable, DefaultValue(0)))
            .Add(Property("LabelXOfs", IntegerTypeInfo, &K::LabelXOfs, &K::SetLabelXOfs, DefaultValue(0)))
            .Add(Property("LabelYOfs", IntegerTypeInfo, &K::LabelYOfs, &K::SetLabelYOfs, DefaultValue(0)))
            .Inherited({"ParentShowHint", "ShowHint", "DragCursor", "DragMode", "Caption"})
            .Add(StoredWhen(
                Property("Color", TColorTypeInfo, &TControl::Color, &TControl::SetColor, DefaultValue(clBtnFace)),
                &TControl::IsColorStored))
            .Inherited({"Ctl3D", "Enabled", "Font", "ParentCtl3D"})
            .Add(Property("ParentColor", BooleanTypeInfo, &TControl::ParentColor, &TControl::SetParentColor,
                          DefaultValue(0)))
            .Inherited({"ParentFont"})
            .Add(Property("LabelFont", TFontTypeInfo, &K::LabelFont, &K::SetLabelFont))
            .Add(Property("LabelFont3D", TLabelFont3DTypeInfo, &K::LabelFont3D, &K::SetLabelFont3D,
                          DefaultValue(l3None)))
            .Add(Property("LabelFont3DStrong", BooleanTypeInfo, &K::LabelFont3DStrong, &K::SetLabelFont3DStrong,
                          DefaultValue(0)))
            .Add(Property("LabelFont3DColor", TColorTypeInfo, &K::LabelFont3DColor, &K::SetLabelFont3DColor,
                          DefaultValue(clWhite)))
            .Add(Property("LabelType", TLabelTypeTypeInfo, &K::LabelType, &K::SetLabelType))
            .Add(Property("NumCols", IntegerTypeInfo, &K::NumCols, &K::SetNumCols, DefaultValue(2)))
            .Add(Property("NumRows", IntegerTypeInfo, &K::NumRows, &K::SetNumRows, DefaultValue(2)))
            .Add(Property("Version", StringTypeInfo, &K::Version, &K::SetVersion, NeverStored))
            .Add(Property("ShadowHighColor", TColorTypeInfo, &K::ShadowHighColor, &K::SetShadowHighColor,
                          DefaultValue(clBtnHighlight)))
            .Add(Property("ShadowLowColor", TColorTypeInfo, &K::ShadowLowColor, &K::SetShadowLowColor,
                          DefaultValue(clBtnShadow)))
            .Add(Property("BevelInner", TPanelBevelTypeInfo, &K::BevelInner, &K::SetBevelInner, DefaultValue(bvRaised)))
            .Inherited({"Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown",
                        "OnMouseMove", "OnMouseUp", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp"})
            .Add(EventProperty("OnResize", TNotifyEventTypeInfo, &TControl::OnResize))
            .Add(EventProperty("OnResizeChildren", TNotifyEventTypeInfo, &K::OnResizeChildren))
            .List());
    return &info;
}

// Setters with a check or more than a store -------------------------------------------

void TKorElastic::SetBitMap(TBitmap* value) { FBitMap->Assign(value); }

void TKorElastic::SetBitMapAlign(TBitMapAlign value)
{
    // An alignment assigned before the picture is dropped without an error and not remembered, so
    // callers set BitMap first.
    if (FBitMap->Empty())
        return;
    Change(FBitMapAlign, value);
}

void TKorElastic::SetAlignChildren(TAlignChild value)
{
    // Only values above alGrid are refused. The exception leaves before Change, so the former
    // arrangement stays and no repaint is asked for.
    if (value > alGrid)
        throw EPropertyError("Allignement non valid.");
    Change(FAlignChildren, value);
}

void TKorElastic::SetChildSpacing(int16_t value)
{
    // Both limits are allowed: 0 and 99 pass, while -1 and 100 throw and leave the former spacing
    // in place.
    if (value < 0 || value > 99)
        throw EPropertyError("Childspacing must be between 0 and 99.");
    Change(FChildSpacing, value);
}

void TKorElastic::SetNumCols(int16_t value)
{
    // Zero passes, so code that reads NumCols cannot count on at least one column.
    if (value < 0)
        throw EPropertyError("Invalid cols number.");
    Change(FNumCols, value);
}

void TKorElastic::SetNumRows(int16_t value)
{
    // As with the columns, zero rows are accepted and only a negative number throws.
    if (value < 0)
        throw EPropertyError("Invalid rows number.");
    Change(FNumRows, value);
}

void TKorElastic::SetLabelFont(TFont* value)
{
    // This compares objects, not attributes. Handing the panel its own LabelFont() does nothing,
    // while another font object is copied and repainted even when it looks the same.
    if (value == FLabelFont.get())
        return;
    FLabelFont->Assign(value);
    Invalidate();
}

// SetBitMap asks for no repaint itself; it relies on the bitmap reporting its change to this
// handler. Edits made directly on the object that BitMap() returns are reported the same way.
void TKorElastic::BitMapChanged(TObject*)
{
    // A change that comes while the control state holds csFocusing is not repainted from here.
    if (!ControlState().Contains(csFocusing))
        Invalidate();
}

// Repaint requests ---------------------------------------------------------------------

void TKorElastic::Invalidate()
{
    // With three property changes in a row, the first reaches the window and the other two return
    // here. Painting has to clear the flag, or later changes would never show.
    if (FPaintPending)
        return;
    TCustomPanel::Invalidate();
    // Set only after the inherited call, so that an exception there leaves the flag clear and the
    // next request tries again.
    FPaintPending = true;
}

// The child order in a form stream ----------------------------------------------------

void TKorElastic::DefineProperties(TFiler* filer)
{
    // The host ancestors define nothing the panel streams, so they are not asked.
    filer->DefineProperty(
        "CtOrd", [this](TReader* reader) { ReadOrder(reader); }, [this](TWriter* writer) { WriteOrder(writer); }, true);
}

// Takes the stored list into FCtOrd and counts the entries kept. For a list of 103 items, the
// first 100 are stored and the count ends at 100, yet all 103 are read, because the reader has to
// stand at the list's end before ReadListEnd.
void TKorElastic::ReadOrder(TReader* reader)
{
    reader->ReadListBegin();
    int16_t count = 0;
    while (!reader->EndOfList()) {
        // Only the low byte is kept, as a signed value: 5 stays 5, while 255 and -1 both become
        // -1, which is OrderEnd.
        const int32_t value = reader->ReadInteger();
        // Items beyond the list's capacity are read past, never stored.
        if (count < MaxOrder)
            FCtOrd[size_t(count++)] = static_cast<int8_t>(value & 0xFF);
    }
    reader->ReadListEnd();
    FOrderCount = count;
}

// Goes by the end mark and not by FOrderCount, so entries 2, 0, 1, -1 are written as a list of 2,
// 0 and 1. A full order of 100 entries has no end mark; there the end of the array stops the loop.
void TKorElastic::WriteOrder(TWriter* writer)
{
    writer->WriteListBegin();
    for (int8_t entry : FCtOrd) {
        if (entry == OrderEnd)
            break;
        writer->WriteInteger(entry);
    }
    // Written for an empty order too, since ReadOrder expects both the begin and the end of a
    // list.
    writer->WriteListEnd();
}

void RegisterElasticClasses()
{
    // The name given for TKorElastic is the same one its class information carries; a renamed
    // class needs both changed.
    RegisterModuleClasses({{"TKorElastic", &TKorElastic::StaticClassType}, {"TCustBtn", &TCustBtn::StaticClassType}});
}

namespace {

// A module without a main block of its own (a program) has the classes from its start.
const bool RegisteredAtLoad = (RegisterElasticClasses(), true);

} // namespace
