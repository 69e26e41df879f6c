// The class library's ExtCtrls unit: panels, bevels, images, the notebook with its pages
// and the radio group.
#pragma once

#include "platform/controls/StdCtrls.h"
#include "platform/graphics/Picture.h"
#include "platform/rtl/Export.h"

#include <memory>
#include <vector>

enum TPanelBevel : uint8_t { bvNone, bvLowered, bvRaised };
using TBevelWidth = int16_t;
using TBorderWidth = int16_t;

inline constexpr std::string_view PanelBevelNames[] = {"bvNone", "bvLowered", "bvRaised"};
inline constexpr TTypeInfo TPanelBevelTypeInfo{tkEnumeration,  "TPanelBevel", "ExtCtrls", otUByte, 0, 2,
                                               PanelBevelNames};
inline constexpr TTypeInfo TBevelWidthTypeInfo{tkInteger, "TBevelWidth", "ExtCtrls", otSWord, 1, 32767};
inline constexpr TTypeInfo TBorderWidthTypeInfo{tkInteger, "TBorderWidth", "ExtCtrls", otSWord, 0, 32767};

// A panel: an outer bevel, a border of its colour, an inner bevel, then its caption on the
// face. Aligned children are placed inside the bevels and the border.
class TAMRIX_PLATFORM_EXPORT TCustomPanel : public TCustomControl {
public:
    explicit TCustomPanel(TComponent* AOwner);
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    TPanelBevel BevelInner() const { return FBevelInner; }
    void SetBevelInner(TPanelBevel value);
    TPanelBevel BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TPanelBevel value);
    // Values below 1 are taken as 1.
    TBevelWidth BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(TBevelWidth value);
    // Values below 0 are taken as 0.
    TBorderWidth BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(TBorderWidth value);
    // bsSingle gives the window a one-pixel black border outside the client area.
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    bool Locked() const { return FLocked; }
    void SetLocked(bool value) { FLocked = value; }

protected:
    void Paint() override;
    void AlignControls(TRect& rect) override;
    void CreateParams(TCreateParams& params) override;
    void PaintNonClient(TCanvas& canvas) override;
    TRect FrameInsets() const override;

private:
    void Realigned();

    TAlignment FAlignment = taCenter;
    TPanelBevel FBevelInner = bvNone;
    TPanelBevel FBevelOuter = bvRaised;
    TBevelWidth FBevelWidth = 1;
    TBorderWidth FBorderWidth = 0;
    TBorderStyle FBorderStyle = bsNone;
    bool FLocked = false;
};

class TAMRIX_PLATFORM_EXPORT TPanel : public TCustomPanel {
public:
    explicit TPanel(TComponent* AOwner) : TCustomPanel(AOwner) {}
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
};

enum TBevelStyle : uint8_t { bsLowered, bsRaised };
enum TBevelShape : uint8_t { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine };
inline constexpr std::string_view BevelStyleNames[] = {"bsLowered", "bsRaised"};
inline constexpr std::string_view BevelShapeNames[] = {"bsBox",        "bsFrame",    "bsTopLine",
                                                       "bsBottomLine", "bsLeftLine", "bsRightLine"};
inline constexpr TTypeInfo TBevelStyleTypeInfo{tkEnumeration,  "TBevelStyle", "ExtCtrls", otUByte, 0, 1,
                                               BevelStyleNames};
inline constexpr TTypeInfo TBevelShapeTypeInfo{tkEnumeration,  "TBevelShape", "ExtCtrls", otUByte, 0, 5,
                                               BevelShapeNames};

// Lines of a sunken or raised look, drawn over whatever lies below: a box, a frame or one edge.
class TAMRIX_PLATFORM_EXPORT TBevel : public TGraphicControl {
public:
    explicit TBevel(TComponent* AOwner);
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    TBevelShape Shape() const { return FShape; }
    void SetShape(TBevelShape value);
    TBevelStyle Style() const { return FStyle; }
    void SetStyle(TBevelStyle value);

protected:
    void Paint() override;

private:
    TBevelShape FShape = bsBox;
    TBevelStyle FStyle = bsLowered;
};

// Shows a picture at its top-left corner, centred, or stretched over the whole control.
class TAMRIX_PLATFORM_EXPORT TImage : public TGraphicControl {
public:
    explicit TImage(TComponent* AOwner);
    ~TImage() override;
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    TPicture* Picture() const { return FPicture.get(); }
    void SetPicture(TPicture* value) { FPicture->Assign(value); }
    // With AutoSize the control takes the picture's size whenever the picture changes.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    bool Center() const { return FCenter; }
    void SetCenter(bool value);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool value);

protected:
    void Paint() override;

private:
    void PictureChanged();

    std::unique_ptr<TPicture> FPicture;
    bool FAutoSize = false, FCenter = false, FStretch = false;
};

class TNotebook;

// One page of a notebook; its caption is the page's name. Only the notebook's active page
// is visible, filling the notebook.
class TPage : public TCustomControl {
public:
    explicit TPage(TComponent* AOwner);
    ~TPage() override;
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
    void SetParent(TWinControl* parent) override;

protected:
    void Paint() override;
};

// Pages by name, one shown at a time. Pages lists the page names (adding a name adds a
// page); PageIndex and ActivePage choose the page shown; OnPageChanged follows every change.
class TAMRIX_PLATFORM_EXPORT TNotebook : public TCustomControl {
    friend class TPage;

public:
    explicit TNotebook(TComponent* AOwner);
    ~TNotebook() override;
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    TStrings* Pages() const;
    void SetPages(TStrings* value) { Pages()->Assign(value); }
    int PageCount() const { return int(FPageList.size()); }
    // EListError for an index out of range.
    TPage* Page(int index) const;
    // An index outside the pages leaves the page shown unchanged.
    int16_t PageIndex() const { return FPageIndex; }
    void SetPageIndex(int16_t value);
    // The name of the page shown; a name that no page has changes nothing.
    std::string ActivePage() const;
    void SetActivePage(const std::string& value);

    void GetChildren(const std::function<void(TComponent* child)>& proc) override;

    TNotifyEvent OnPageChanged;

protected:
    void Loaded() override;

private:
    class TPageAccess;
    void AddPage(TPage* page);
    void RemovePage(TPage* page);
    void ShowPage(int index);

    std::vector<TPage*> FPageList;
    // The page a new notebook starts with; a stored notebook's own pages replace it.
    TPage* FDefaultPage = nullptr;
    std::unique_ptr<TPageAccess> FAccess;
    int16_t FPageIndex = -1;
};

class TAMRIX_PLATFORM_EXPORT TCustomRadioGroup : public TCustomGroupBox {
public:
    explicit TCustomRadioGroup(TComponent* AOwner) : TCustomGroupBox(AOwner) {}
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
};
