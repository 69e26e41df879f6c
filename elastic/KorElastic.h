// TKorElastic: a panel that arranges its visible children in a row, a column or a grid in
// an order of its own, follows and drags linked neighbour panels, can float, dock and be
// sized by the user, and paints its own background, bevel, caption, bitmap and child labels.
#pragma once

#include "elastic/ElasticTypes.h"
#include "platform/controls/ExtCtrls.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Font.h"
#include "platform/win/Messages.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TCanvas;
class TFiler;
class TReader;
class TWriter;

class TKorElastic : public TCustomPanel {
public:
    // The number of entries of the child order; an entry of -1 ends it.
    static constexpr int MaxOrder = 100;
    static constexpr int8_t OrderEnd = -1;

    explicit TKorElastic(TComponent* AOwner);
    ~TKorElastic() override;

    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    void DefineProperties(TFiler* filer) override;
    // Coalesces repaint requests: only the first one after a paint reaches the window.
    void Invalidate() override;
    // One whole paint onto any canvas in the panel's client coordinates. Paint does it on
    // the panel's own canvas, except while the child order editor runs.
    void PaintOn(TCanvas& canvas);

    // The child order: entries 0 to OrderCount() - 1 name children by their index in the
    // child list.
    int16_t OrderCount() const { return FOrderCount; }
    int8_t OrderEntry(int index) const { return index >= 0 && index < MaxOrder ? FCtOrd[size_t(index)] : OrderEnd; }
    int16_t LastChildCount() const { return FLastChildCount; }
    bool PaintPending() const { return FPaintPending; }
    bool EditingOrder() const { return FEditingOrder; }
    bool InMove() const { return FInMove; }
    TKorElastic* LeftPartner() const { return FLeftPartner; }
    TKorElastic* TopPartner() const { return FTopPartner; }
    TKorElastic* RightPartner() const { return FRightPartner; }
    TKorElastic* BottomPartner() const { return FBottomPartner; }

    // Brings the order in line with the visible children: stale entries go, children
    // that became visible are appended.
    void MaintainChildOrder();
    // Places the ordered children in the cells of the row, column or grid, then tells
    // OnResizeChildren.
    void ArrangeChildren();

    // Published properties ------------------------------------------------------------

    int16_t CaptionHeight() const { return FCaptionHeight; }
    void SetCaptionHeight(int16_t value) { Change(FCaptionHeight, value); }
    TColor CaptionColor() const { return FCaptionColor; }
    void SetCaptionColor(TColor value) { Change(FCaptionColor, value); }
    bool EnableSplitLine() const { return FEnableSplitLine; }
    void SetEnableSplitLine(bool value) { FEnableSplitLine = value; }
    int16_t ControlEnd() const { return FControlEnd; }
    void SetControlEnd(int16_t value) { Change(FControlEnd, value); }
    TBitmap* BitMap() const { return FBitMap.get(); }
    // Copies the picture; the panel keeps its own bitmap object.
    void SetBitMap(TBitmap* value);
    TBitMapAlign BitMapAlign() const { return FBitMapAlign; }
    // Ignored while the bitmap is empty.
    void SetBitMapAlign(TBitMapAlign value);
    bool AutoAlignChildren() const { return FAutoAlignChildren; }
    void SetAutoAlignChildren(bool value) { Change(FAutoAlignChildren, value); }
    std::string About() const { return FAbout; }
    void SetAbout(const std::string&) {}
    TAlignChild AlignChildren() const { return FAlignChildren; }
    // EPropertyError for a value outside the enumeration.
    void SetAlignChildren(TAlignChild value);
    TAutoWrap AutoWrap() const { return FAutoWrap; }
    void SetAutoWrap(TAutoWrap value);
    TCaptionType CaptionPos() const { return FCaptionPos; }
    void SetCaptionPos(TCaptionType value) { Change(FCaptionPos, value); }
    int16_t BorderSpacing() const { return FBorderSpacing; }
    void SetBorderSpacing(int16_t value) { Change(FBorderSpacing, value); }
    int16_t ChildSpacing() const { return FChildSpacing; }
    // EPropertyError outside 0 to 99.
    void SetChildSpacing(int16_t value);
    // Always "<Change Order>": assigning runs the child order editor.
    std::string ChildOrder() const { return FChildOrder; }
    void SetChildOrder(const std::string& value) { EditChildOrder(value); }
    std::string LeftElastic() const { return FLeftElastic; }
    void SetLeftElastic(const std::string& value);
    std::string RightElastic() const { return FRightElastic; }
    void SetRightElastic(const std::string& value);
    std::string TopElastic() const { return FTopElastic; }
    void SetTopElastic(const std::string& value);
    std::string BottomElastic() const { return FBottomElastic; }
    void SetBottomElastic(const std::string& value);
    bool LimitToClientArea() const { return FLimitToClientArea; }
    void SetLimitToClientArea(bool value) { FLimitToClientArea = value; }
    bool Floating() const { return FFloating; }
    void SetFloating(bool value) { FFloating = value; }
    bool Sizeable() const { return FSizeable; }
    void SetSizeable(bool value) { FSizeable = value; }
    int16_t LabelXOfs() const { return FLabelXOfs; }
    void SetLabelXOfs(int16_t value) { Change(FLabelXOfs, value); }
    int16_t LabelYOfs() const { return FLabelYOfs; }
    void SetLabelYOfs(int16_t value) { Change(FLabelYOfs, value); }
    TFont* LabelFont() const { return FLabelFont.get(); }
    // Copies the font's attributes, unless it is the label font itself.
    void SetLabelFont(TFont* value);
    TLabelFont3D LabelFont3D() const { return FLabelFont3D; }
    void SetLabelFont3D(TLabelFont3D value) { Change(FLabelFont3D, value); }
    bool LabelFont3DStrong() const { return FLabelFont3DStrong; }
    void SetLabelFont3DStrong(bool value) { Change(FLabelFont3DStrong, value); }
    TColor LabelFont3DColor() const { return FLabelFont3DColor; }
    void SetLabelFont3DColor(TColor value) { Change(FLabelFont3DColor, value); }
    TLabelType LabelType() const { return FLabelType; }
    void SetLabelType(TLabelType value) { Change(FLabelType, value); }
    int16_t NumCols() const { return FNumCols; }
    // EPropertyError below 0.
    void SetNumCols(int16_t value);
    int16_t NumRows() const { return FNumRows; }
    void SetNumRows(int16_t value);
    std::string Version() const { return FVersion; }
    void SetVersion(const std::string&) {}
    TColor ShadowHighColor() const { return FShadowHighColor; }
    void SetShadowHighColor(TColor value) { Change(FShadowHighColor, value); }
    TColor ShadowLowColor() const { return FShadowLowColor; }
    void SetShadowLowColor(TColor value) { Change(FShadowLowColor, value); }
    // The panel's own bevel, apart from the host panel's bevels.
    TPanelBevel BevelInner() const { return FBevelInner; }
    void SetBevelInner(TPanelBevel value) { Change(FBevelInner, value); }

    TNotifyEvent OnResizeChildren;

    // The child order editor -----------------------------------------------------------

    // Lets the user reorder the visible children in a modal dialog; "1" on a panel with
    // fewer than two children says why there is nothing to order.
    void EditChildOrder(const std::string& value);
    // Moves the selected item of the editor's list up or down.
    void OrderButtonClick(TObject* Sender);

protected:
    void Paint() override;
    // Unseen, a paint still orders and places the children.
    void PaintUnseen() override;
    void WMSize(TWMSize& Message) override;
    void WMMove(TWMMove& Message) override;
    void WMNCHitTest(TWMNCHitTest& Message) override;
    void WMLButtonUp(TWMLButtonUp& Message) override;

private:
    // Which partner link a name property sets, and the opposite link and name of the partner.
    struct TSide {
        TKorElastic* TKorElastic::*Link;
        std::string TKorElastic::*Name;
        TKorElastic* TKorElastic::*OppositeLink;
        std::string TKorElastic::*OppositeName;
    };
    static const TSide LeftSide, RightSide, TopSide, BottomSide;

    // What every repainting setter does: nothing when the value is held, else store and repaint.
    template <typename T>
    void Change(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        Invalidate();
    }

    void SetPartnerName(const TSide& side, const std::string& value);
    void Unlink(const TSide& side);
    void FollowSize();
    void FollowMove();
    void LimitPosition();
    void Dock(int16_t x, int16_t y);
    bool IsFollowing(const TKorElastic* partner) const;

    // The bevel thickness: BevelWidth, or 0 without bevel.
    int16_t BevelThickness() const;
    void PaintBackground(TCanvas& canvas, int16_t b, int16_t f);
    void PaintBitmap(TCanvas& canvas, int16_t b, int16_t f);
    void PaintTiled(TCanvas& canvas, int16_t b);
    // A paint's part for the children: the order brought in line, then the children placed.
    void PlaceChildren();
    // Labels leave the brush clear, so the caption text after them is transparent.
    void PaintLabels(TCanvas& canvas);
    void PaintCaption(TCanvas& canvas, int16_t b);

    void ReadOrder(TReader* reader);
    void WriteOrder(TWriter* writer);
    void BitMapChanged(TObject* sender);

    void RemoveOrderEntry(int index);

    TKorElastic* FLeftPartner = nullptr;
    TKorElastic* FTopPartner = nullptr;
    TKorElastic* FRightPartner = nullptr;
    TKorElastic* FBottomPartner = nullptr;
    bool FInMove = false;
    bool FLimiting = false;
    std::array<int8_t, MaxOrder> FCtOrd;
    int16_t FOrderCount = 0;
    int16_t FLastChildCount = 0;
    bool FPaintPending = false;
    bool FEditingOrder = false;
    std::unique_ptr<TFont> FLabelFont;
    std::unique_ptr<TBitmap> FBitMap;

    int16_t FCaptionHeight = 0;
    TColor FCaptionColor = 0;
    bool FEnableSplitLine = false;
    int16_t FControlEnd = 0;
    TBitMapAlign FBitMapAlign = baNone;
    bool FAutoAlignChildren = false;
    std::string FAbout;
    TAlignChild FAlignChildren = acNone;
    TAutoWrap FAutoWrap = awNone;
    TCaptionType FCaptionPos = ctNone;
    int16_t FBorderSpacing = 0;
    int16_t FChildSpacing = 0;
    std::string FChildOrder;
    std::string FLeftElastic, FRightElastic, FTopElastic, FBottomElastic;
    bool FLimitToClientArea = false;
    bool FFloating = false;
    bool FSizeable = false;
    int16_t FLabelXOfs = 0;
    int16_t FLabelYOfs = 0;
    TLabelFont3D FLabelFont3D = l3None;
    bool FLabelFont3DStrong = false;
    TColor FLabelFont3DColor = 0;
    TLabelType FLabelType = lbNone;
    int16_t FNumCols = 0;
    int16_t FNumRows = 0;
    std::string FVersion;
    TColor FShadowHighColor = 0;
    TColor FShadowLowColor = 0;
    TPanelBevel FBevelInner = bvNone;
};

// Stored forms, formtool and every module that holds the panel find TKorElastic and TCustBtn
// by class name: registered with the module's classes (RegisterModuleClasses), once. The
// main block of a library that holds the panel calls it; a program has it from its start.
void RegisterElasticClasses();
