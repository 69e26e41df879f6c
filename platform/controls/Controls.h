// The controls layer (platform/controls), over graphics, classes, Windows and the run-time
// library: controls and windowed controls, forms, the screen, the application and its modal
// loop, and the standard controls built on them.
//
// The class library's Controls unit: TControl and TWinControl with their published
// properties, events, messages, input, focus, alignment and painting; TGraphicControl and
// TCustomControl with their canvases; THintWindow.
#pragma once

#include "platform/classes/Classes.h"
#include "platform/classes/TypInfo.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/rtl/Export.h"
#include "platform/win/DeferWindowPos.h"
#include "platform/win/WinUser.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TWinControl;

using TCursor = int16_t;
inline constexpr TCursor crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4, crSize = -5,
                         crSizeNESW = -6, crSizeNS = -7, crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10,
                         crHourGlass = -11, crDrag = -12, crNoDrop = -13, crHSplit = -14, crVSplit = -15,
                         crMultiDrag = -16;

enum TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };
enum TDragMode : uint8_t { dmManual, dmAutomatic };
enum TDragState : uint8_t { dsDragEnter, dsDragLeave, dsDragMove };
enum TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle };
enum TShiftStateFlag : uint8_t { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateFlag>;
// A control's border is the first two of a form's border styles, as in the class library.
enum TFormBorderStyle : uint8_t { bsNone, bsSingle, bsSizeable, bsDialog };
using TBorderStyle = TFormBorderStyle;

enum TControlStyleFlag : uint8_t {
    csAcceptsControls,
    csCaptureMouse,
    csDesignInteractive,
    csClickEvents,
    csFramed,
    csSetCaption,
    csOpaque,
    csDoubleClicks,
    csFixedWidth,
    csFixedHeight,
};
using TControlStyle = TSet<TControlStyleFlag>;
enum TControlStateFlag : uint8_t {
    csLButtonDown,
    csClicked,
    csPalette,
    csReadingState,
    csAlignmentNeeded,
    csFocusing,
    csCreating
};
using TControlState = TSet<TControlStateFlag>;

using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int16_t X, int16_t Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int16_t X, int16_t Y)>;
using TKeyEvent = std::function<void(TObject* Sender, uint16_t& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
using TDragDropEvent = std::function<void(TObject* Sender, TObject* Source, int16_t X, int16_t Y)>;
using TDragOverEvent =
    std::function<void(TObject* Sender, TObject* Source, int16_t X, int16_t Y, TDragState State, bool& Accept)>;
using TEndDragEvent = std::function<void(TObject* Sender, TObject* Target, int16_t X, int16_t Y)>;

inline constexpr std::string_view AlignNames[] = {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"};
inline constexpr std::string_view AlignmentNames[] = {"taLeftJustify", "taRightJustify", "taCenter"};
inline constexpr std::string_view DragModeNames[] = {"dmManual", "dmAutomatic"};
inline constexpr std::string_view BorderStyleNames[] = {"bsNone", "bsSingle"};

// The identifier of a standard cursor ("crDrag"); false for any other value.
bool CursorToIdent(int32_t cursor, std::string& ident);
// The cursor of an identifier, matched case-insensitively; false when there is none.
bool IdentToCursor(std::string_view ident, int32_t& cursor);

inline constexpr TTypeInfo TCursorTypeInfo{tkInteger, "TCursor", "Controls", otSWord, -32768,         32767,
                                           {},        nullptr,   nullptr,    0,       &CursorToIdent, &IdentToCursor};
inline constexpr TTypeInfo THelpContextTypeInfo{tkInteger, "THelpContext", "Classes", otSLong, -INT32_MAX, INT32_MAX};
inline constexpr TTypeInfo TTabOrderTypeInfo{tkInteger, "TTabOrder", "Controls", otSWord, -1, 32767};
inline constexpr TTypeInfo TAlignTypeInfo{tkEnumeration, "TAlign", "Controls", otUByte, 0, 5, AlignNames};
inline constexpr TTypeInfo TAlignmentTypeInfo{tkEnumeration, "TAlignment", "Classes", otUByte, 0, 2, AlignmentNames};
inline constexpr TTypeInfo TDragModeTypeInfo{tkEnumeration, "TDragMode", "Controls", otUByte, 0, 1, DragModeNames};
inline constexpr TTypeInfo TBorderStyleTypeInfo{tkEnumeration,   "TBorderStyle", "Forms", otUByte, 0, 1,
                                                BorderStyleNames};
inline constexpr TTypeInfo TMouseEventTypeInfo{tkMethod, "TMouseEvent", "Controls"};
inline constexpr TTypeInfo TMouseMoveEventTypeInfo{tkMethod, "TMouseMoveEvent", "Controls"};
inline constexpr TTypeInfo TKeyEventTypeInfo{tkMethod, "TKeyEvent", "Controls"};
inline constexpr TTypeInfo TKeyPressEventTypeInfo{tkMethod, "TKeyPressEvent", "Controls"};
inline constexpr TTypeInfo TDragDropEventTypeInfo{tkMethod, "TDragDropEvent", "Controls"};
inline constexpr TTypeInfo TDragOverEventTypeInfo{tkMethod, "TDragOverEvent", "Controls"};
inline constexpr TTypeInfo TEndDragEventTypeInfo{tkMethod, "TEndDragEvent", "Controls"};

class TControlCanvas;
class TCustomForm;

class TWinControl;
TClass TWinControlClass();
inline constexpr TTypeInfo TWinControlTypeInfo{tkClass, "TWinControl", "Controls",       otSLong, 0, 0,
                                               {},      nullptr,       &TWinControlClass};

// Messages of the class library's own, sent between controls.
enum : uint16_t {
    CM_BASE = 0xB000,
    CM_ENABLEDCHANGED = CM_BASE + 1,
    CM_COLORCHANGED,
    CM_FONTCHANGED,
    CM_VISIBLECHANGED,
    CM_TEXTCHANGED,
    CM_PARENTFONTCHANGED,
    CM_PARENTCOLORCHANGED,
    CM_DIALOGKEY,
    CM_DIALOGCHAR,
    CM_FOCUSCHANGED,
    CM_ENTER,
    CM_EXIT,
    CM_MOUSEENTER,
    CM_MOUSELEAVE,
    CM_SHOWINGCHANGED,
    CM_CLOSEUP, // a combo box's list is done: WParam 1 takes its item
};

using TModalResult = int16_t;
inline constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
                              mrNo = 7, mrAll = 8;

class TAMRIX_PLATFORM_EXPORT TControl : public TComponent {
    friend class TWinControl;
    friend class TCustomForm;

public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    // The parent lists its children; it does not own them.
    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* parent);
    // The form the control sits on (the outermost parent when it is a form); nullptr if none.
    TCustomForm* GetParentForm() const;

    int16_t Left() const { return FLeft; }
    int16_t Top() const { return FTop; }
    int16_t Width() const { return FWidth; }
    int16_t Height() const { return FHeight; }
    void SetLeft(int16_t value) { SetBounds(value, FTop, FWidth, FHeight); }
    void SetTop(int16_t value) { SetBounds(FLeft, value, FWidth, FHeight); }
    void SetWidth(int16_t value) { SetBounds(FLeft, FTop, value, FHeight); }
    void SetHeight(int16_t value) { SetBounds(FLeft, FTop, FWidth, value); }
    // Moves and sizes the control, repaints what changed, realigns the parent's aligned
    // controls and fires OnResize when the size changed.
    virtual void SetBounds(int16_t left, int16_t top, int16_t width, int16_t height);
    TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }

    // The area inside the control's frame, in its own coordinates.
    virtual TRect ClientRect() const { return TRect{0, 0, FWidth, FHeight}; }
    int16_t ClientWidth() const { return int16_t(ClientRect().Width()); }
    int16_t ClientHeight() const { return int16_t(ClientRect().Height()); }
    void SetClientWidth(int16_t value);
    void SetClientHeight(int16_t value);
    // Where the client area's origin lies on the parent's client area.
    virtual TPoint ClientOrigin() const;
    TPoint ClientToScreen(TPoint point) const;
    TPoint ScreenToClient(TPoint point) const;

    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor value) { FCursor = value; }
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& value) { FHint = value; }

    // Published by descendants.
    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign value);
    // Caption and Text are one text, as the window text of the original platform.
    const std::string& Caption() const { return FText; }
    void SetCaption(const std::string& value) { SetText(value); }
    const std::string& Text() const { return FText; }
    // At most 255 characters are kept; a change repaints and calls TextChanged.
    void SetText(const std::string& value);
    TColor Color() const { return FColor; }
    // A colour of its own ends taking the parent's.
    void SetColor(TColor value);
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* value) { FFont->Assign(value); }
    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool value);
    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible, and so is every parent up to a shown top-level window.
    bool Showing() const;
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool value);
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool value);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool value) { FParentShowHint = value; }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool value);
    TCursor DragCursor() const { return FDragCursor; }
    void SetDragCursor(TCursor value) { FDragCursor = value; }
    TDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TDragMode value) { FDragMode = value; }

    TControlStyle ControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle value) { FControlStyle = value; }
    TControlState ControlState() const { return FControlState; }
    void SetControlState(TControlState value) { FControlState = value; }

    bool IsColorStored() const { return !FParentColor; }
    bool IsFontStored() const { return !FParentFont; }
    bool IsShowHintStored() const { return !FParentShowHint; }

    // Asks for the control to be painted again when the queue is empty.
    virtual void Invalidate();
    // Paints the control now.
    void Repaint();
    void Update();
    // The control's one dispatch: WndProc routes a message to its handler.
    intptr_t Perform(uint16_t msg, uint16_t wParam, intptr_t lParam);
    virtual void WndProc(TMessage& message);
    // Paints the control (and, when windowed, its children) onto canvas with the control's
    // top-left corner at (x, y).
    virtual void PaintTo(TCanvas* canvas, int x, int y);
    virtual void Click();

    // Alt with a character reaches the control whose caption has it as accelerator: whether
    // the control answers to it, and what it does then. alone is false when another control
    // of the form answers to the same character: then the control only takes the focus (a
    // label gives it to its control), and the next press moves on to the other.
    virtual bool AnswersToAccel(char character) const { return false; }
    virtual void AccelPressed(bool alone) {}

    void GetChildren(const std::function<void(TComponent* child)>& proc) override {}
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* value) override;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TDragDropEvent OnDragDrop;
    TDragOverEvent OnDragOver;
    TEndDragEvent OnEndDrag;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnResize;

protected:
    // The caption follows the name while they are equal, for controls with csSetCaption.
    void ChangeName(const std::string& newName) override;
    void Loaded() override;

    // Message handlers; an override calls the inherited one to keep the class library's part.
    virtual void Dispatch(TMessage& message);
    virtual void DefaultHandler(TMessage& message) {}
    virtual void WMMouseMove(TWMMouse& message);
    virtual void WMLButtonDown(TWMMouse& message);
    virtual void WMLButtonUp(TWMMouse& message);
    virtual void WMLButtonDblClk(TWMMouse& message);
    virtual void WMRButtonDown(TWMMouse& message);
    virtual void WMRButtonUp(TWMMouse& message);
    virtual void WMMButtonDown(TWMMouse& message);
    virtual void WMMButtonUp(TWMMouse& message);
    virtual void WMSize(TWMSize& message);
    virtual void WMMove(TWMMove& message);
    virtual void WMNCHitTest(TWMNCHitTest& message);

    virtual void MouseDown(TMouseButton button, TShiftState shift, int16_t x, int16_t y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int16_t x, int16_t y);
    virtual void MouseMove(TShiftState shift, int16_t x, int16_t y);
    virtual void DblClick();
    virtual void Resize();
    // SetBounds without OnResize: stores the bounds, repaints what changed (unless the
    // window system has, for a control's own window) and realigns the parent. True when the
    // size changed.
    bool ChangeBounds(int16_t left, int16_t top, int16_t width, int16_t height, bool repaint = true)
    {
        // Many calls change nothing (a window's size message after its move message took all
        // four): they cost only the comparison.
        if (left == FLeft && top == FTop && width == FWidth && height == FHeight)
            return false;
        return TakeBounds(left, top, width, height, repaint);
    }
    virtual void Paint() {}
    // In place of Paint when no one watches the window (headless): what Paint does besides
    // drawing, such as placing children; the pixels are painted when they are asked for.
    virtual void PaintUnseen() {}
    // After the text changed: windowed controls tell their window, an edit fires OnChange.
    virtual void TextChanged();
    virtual void EnabledChanged();
    virtual void FontChanged();
    virtual void ColorChanged();
    // Paints the control at origin (its top-left corner in canvas coordinates) within clip;
    // without a target, paints unseen (PaintUnseen where Paint would run).
    virtual void PaintControl(TCanvas* target, TPoint origin, const TRect& clip);
    // The canvas a control paints with, attached to a target only while it paints.
    virtual TControlCanvas* PaintCanvas() const { return nullptr; }

    // Whether the mouse is held for the control (its capture); set by a press, cleared by
    // the release.
    void SetMouseCapture(bool value);
    bool MouseCapture() const;

private:
    // Dispatch's part for the mouse messages, apart so that the others take a short way.
    void DispatchMouse(TMessage& message);
    void HandleMouse(TWMMouse& message, TMouseButton button, bool down);
    // ChangeBounds once the bounds differ.
    bool TakeBounds(int16_t left, int16_t top, int16_t width, int16_t height, bool repaint);
    void InvalidateArea(const TRect& rect);
    void TakeParentFont();
    void TakeParentColor();

    TWinControl* FParent = nullptr;
    int16_t FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    TCursor FCursor = crDefault;
    std::string FHint;
    TAlign FAlign = alNone;
    std::string FText;
    TColor FColor = clWindow;
    std::unique_ptr<TFont> FFont;
    bool FEnabled = true, FVisible = true;
    bool FParentColor = true, FParentFont = true, FParentShowHint = true, FShowHint = false;
    bool FTakingParentFont = false;
    TCursor FDragCursor = crDrag;
    TDragMode FDragMode = dmManual;
    TControlStyle FControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    TControlState FControlState;
};

class TAMRIX_PLATFORM_EXPORT TWinControl : public TControl, public TWindowProcedure {
    friend class TControl;
    friend class TChildPlacement;

public:
    explicit TWinControl(TComponent* AOwner) : TControl(AOwner) {}
    // Children leave first: they are the owner's to destroy, not the parent's.
    ~TWinControl() override;

    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    // In insertion order; EListError for an index out of range.
    TControl* Controls(int index) const;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    // The visible, enabled child under a point of the client area, the topmost first.
    TControl* ControlAtPos(TPoint point, bool allowDisabled = false) const;

    // The window; made (with its parents' windows) when first asked for.
    HWND Handle();
    bool HandleAllocated() const { return FHandle != 0; }
    void HandleNeeded() { Handle(); }

    TRect ClientRect() const override;
    TPoint ClientOrigin() const override;
    void SetBounds(int16_t left, int16_t top, int16_t width, int16_t height) override;
    void SetParent(TWinControl* parent) override;
    void Invalidate() override;
    void PaintTo(TCanvas* canvas, int x, int y) override;

    // Focus: a visible, enabled control of a shown form can take it.
    virtual bool CanFocus() const;
    // EInvalidOperation "Cannot focus a disabled or invisible window" when it cannot.
    virtual void SetFocus();
    bool Focused() const;
    // The next (or previous) control in tab order after current among this control's
    // descendants; nullptr when there is none.
    TWinControl* FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const;
    void SelectNext(TWinControl* current, bool forward, bool checkTabStop);
    // The controls whose tab order this control keeps, in that order.
    std::vector<TWinControl*> TabList() const;

    // Places aligned children: top, bottom, left, right, then client.
    void Realign();

    int32_t HelpContext() const { return FHelpContext; }
    void SetHelpContext(int32_t value) { FHelpContext = value; }
    // The position in the parent's tab order; -1 without parent.
    int16_t TabOrder() const;
    void SetTabOrder(int16_t value);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool value) { FTabStop = value; }
    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool value) { FCtl3D = value; }
    bool ParentCtl3D() const { return FParentCtl3D; }
    void SetParentCtl3D(bool value) { FParentCtl3D = value; }

    void GetChildren(const std::function<void(TComponent* child)>& proc) override;
    void MainWndProc(TMessage& message) override;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyUp;

protected:
    void Dispatch(TMessage& message) override;
    void DefaultHandler(TMessage& message) override;
    // Either takes the window's whole rectangle; a size message also realigns the children
    // and fires OnResize.
    void WMSize(TWMSize& message) override;
    void WMMove(TWMMove& message) override;
    void UpdateBounds();
    virtual void WMKeyDown(TWMKey& message);
    virtual void WMKeyUp(TWMKey& message);
    virtual void WMChar(TWMKey& message);
    // A character typed with Alt: the form's accelerators, then the menu bar's.
    virtual void WMSysChar(TWMKey& message);
    virtual void WMSetFocus(TMessage& message);
    virtual void WMKillFocus(TMessage& message);
    virtual void WMPaint(TMessage& message);
    // The wheel: DoMouseWheel first, the parent when the control has no use for it.
    virtual void WMMouseWheel(TMessage& message);
    // Scrolls by delta (WHEEL_DELTA a notch); false when the control does not scroll.
    virtual bool DoMouseWheel(int16_t delta, TShiftState shift) { return false; }

    // OnKeyDown first (it may change the key or swallow it by setting 0), then the
    // dialog keys Tab, Enter and Esc go to the form unless the control wants them.
    virtual void KeyDown(uint16_t& key, TShiftState shift);
    virtual void KeyUp(uint16_t& key, TShiftState shift);
    virtual void KeyPress(char& key);
    // Whether the control uses the key itself instead of letting the form have it.
    virtual bool WantsKey(uint16_t key) const { return false; }
    virtual void DoEnter();
    virtual void DoExit();

    // The window that shows the control: styles and frame.
    virtual void CreateParams(TCreateParams& params);
    void CreateHandle();
    void DestroyHandle();
    // Applies a change of the window's styles or frame to a window that exists.
    void UpdateWindowStyle();
    // The picture of the window's frame, around the client area (forms draw their caption).
    virtual void PaintNonClient(TCanvas& canvas) {}
    // Paints self and children; TWinControl's own part paints nothing but its background.
    void PaintControl(TCanvas* target, TPoint origin, const TRect& clip) override;
    void TextChanged() override;
    void EnabledChanged() override;
    // The widths of the window's frame around the client area (left, top, right, bottom).
    virtual TRect FrameInsets() const;
    virtual void AlignControls(TRect& rect);
    void Loaded() override;

private:
    // Passes a mouse message to the graphic child it is for, if any; true when there is one.
    bool ChildMouse(TMessage& message);
    void PaintChildren(TCanvas* target, TPoint clientOrigin, const TRect& clip);

    std::vector<TControl*> FControls;
    std::vector<TWinControl*> FTabList;
    HWND FHandle = 0;
    int32_t FHelpContext = 0;
    int16_t FPendingTabOrder = -1;
    bool FTabStop = false;
    bool FCtl3D = true, FParentCtl3D = true;
    int FAlignLevel = 0;
    bool FSkipChar = false;
    HDWP FChildPlacement = 0;  // the batch that windowed children placed now join
    bool FChildWindow = false; // the window lies in the parent's window
};

// A windowed control's children placed as one batch: the windowed ones among them that are
// given new bounds while it lives move together at Apply, through the window system's
// deferred positioning (one pass over the windows, one repaint of what they cover and
// covered), and only then hear of it; windowless ones move at once, as ever. Without Apply
// (an exception on the way) the windowed children stay where they were. Within a batch of
// the same control already open it adds nothing: the children move with that one.
class TAMRIX_PLATFORM_EXPORT TChildPlacement {
public:
    TChildPlacement(TWinControl& parent, int count);
    ~TChildPlacement();
    TChildPlacement(const TChildPlacement&) = delete;
    TChildPlacement& operator=(const TChildPlacement&) = delete;

    void Apply();

private:
    TWinControl& FParent;
    bool FOwnBatch = false;
};

// The window of a handle, when it is a control's; nullptr otherwise.
TAMRIX_PLATFORM_EXPORT TWinControl* FindControl(HWND handle);
// The shift state of a mouse message's keys and the keys held now.
TShiftState KeysToShiftState(uint16_t keys);
TShiftState KeyboardShiftState();

// A control's canvas: draws onto the picture of its window while the control paints.
class TControlCanvas : public TCanvas {
public:
    explicit TControlCanvas(TControl* control) : FControl(control) {}
    TControl* Control() const { return FControl; }
    void Attach(TCanvas& target, TPoint origin, const TRect& bounds) { ShareSurface(target, origin, bounds); }
    void Detach() { SetSurface(nullptr, TPoint{}, TRect{}); }

private:
    TControl* FControl;
};

class TAMRIX_PLATFORM_EXPORT TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* AOwner);
    ~TGraphicControl() override;
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
    TCanvas* Canvas() const;

protected:
    TControlCanvas* PaintCanvas() const override { return FCanvas.get(); }

private:
    std::unique_ptr<TControlCanvas> FCanvas;
};

class TAMRIX_PLATFORM_EXPORT TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* AOwner);
    ~TCustomControl() override;
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
    TCanvas* Canvas() const;

protected:
    TControlCanvas* PaintCanvas() const override { return FCanvas.get(); }

private:
    std::unique_ptr<TControlCanvas> FCanvas;
};

class TAMRIX_PLATFORM_EXPORT THintWindow : public TCustomControl {
public:
    explicit THintWindow(TComponent* AOwner);
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
};

// Builds a class's published list in declaration order from properties that TControl or
// TWinControl declare and descendants publish (Align, Caption, Color, OnClick ...) and
// the class's own.
class TAMRIX_PLATFORM_EXPORT TPublishedList {
public:
    // EPropertyError for a name that neither class declares.
    TPublishedList& Inherited(std::initializer_list<std::string_view> names);
    TPublishedList& Add(TPropInfo property);
    // Redeclares a listed property with the stream default of this class, whose constructor
    // gives it another value than the ancestor's (TabStop of an edit, Color of a panel), so
    // that a value equal to it is left out of stored forms and still comes back.
    TPublishedList& Default(std::string_view name, int32_t value);
    std::vector<TPropInfo> List() { return std::move(FList); }

private:
    std::vector<TPropInfo> FList;
};

// Draws a raised or sunken frame of width lines inside rect (top-left in the first colour,
// bottom-right in the second) and shrinks rect to what lies inside it.
void Frame3D(TCanvas* canvas, TRect& rect, TColor topColor, TColor bottomColor, int width);
// Draws text with its "&"-marked accelerator underlined; "&&" is a plain "&".
void DrawAccelText(TCanvas* canvas, int x, int y, const std::string& text);
// The text without its accelerator marks, as DrawAccelText shows it.
TAMRIX_PLATFORM_EXPORT std::string StripAccelChars(const std::string& text);
// Whether character is the text's accelerator (the character after its first single "&"),
// letters A to Z in either case.
TAMRIX_PLATFORM_EXPORT bool IsAccel(char character, const std::string& text);
// The text broken into the lines a word-wrapping label shows within width: at line breaks,
// at the blank before a word that would pass the width, and inside a word wider than the
// whole width. accel: the widths are those of the text without its accelerator marks.
TAMRIX_PLATFORM_EXPORT std::vector<std::string> WrapText(TCanvas* canvas, const std::string& text, int width,
                                                         bool accel);
// The sunken frame of edits, list boxes and grids (nothing for bsNone); answers the area inside.
TRect PaintSunkenFrame(TCanvas* canvas, TRect rect, TBorderStyle style);
// The dotted rectangle around the control part that has the focus.
TAMRIX_PLATFORM_EXPORT void PaintFocusRect(TCanvas* canvas, const TRect& rect);
// Whether the control and every parent are enabled: a disabled group greys its children.
bool IsEnabledChain(const TControl* control);
