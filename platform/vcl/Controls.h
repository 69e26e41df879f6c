// The class library's Controls unit: TControl and TWinControl with their published
// properties and events, TGraphicControl, TCustomControl and THintWindow. Painting,
// messages and input come with the controls' behaviour; here each class has its state
// and its type information.
#pragma once

#include "platform/vcl/Classes.h"
#include "platform/vcl/TypInfo.h"
#include "platform/vcl/Font.h"
#include "platform/win/Messages.h"
#include "platform/win/WinTypes.h"
#include "platform/win/WinUser.h"

#include <memory>

#include <functional>
#include <string>
#include <vector>

// Declared ahead because TControl holds a pointer to its parent, whose class derives from
// TControl.
class TWinControl;
class TCanvas;

using TCursor = int16_t;
// The named shapes run from 0 downwards, so no positive number has a name here.
inline constexpr TCursor crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4, crSize = -5,
                         crSizeNESW = -6, crSizeNS = -7, crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10,
                         crHourGlass = -11, crDrag = -12, crNoDrop = -13, crHSplit = -14, crVSplit = -15,
                         crMultiDrag = -16;

// The values index AlignNames, and TAlignTypeInfo gives 5 (alClient) as the highest. A new
// enumerator needs its name at the same place and a higher limit there; the other enumerations
// with name tables follow the same rule.
enum TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };
enum TDragMode : uint8_t { dmManual, dmAutomatic };
enum TDragState : uint8_t { dsDragEnter, dsDragLeave, dsDragMove };
enum TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle };
// Keys and mouse buttons share one set, so a left click with Ctrl held can carry ssCtrl and ssLeft
// together.
enum TShiftStateFlag : uint8_t { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateFlag>;
enum TBorderStyle : uint8_t { bsNone, bsSingle };

// Lasting traits of a control, usually set in its constructor, while TControlStateFlag is for
// passing conditions. ChangeName looks at csSetCaption.
enum TControlStyleFlag : uint8_t {
    csAcceptsControls, csCaptureMouse, csDesignInteractive, csClickEvents, csFramed, csSetCaption, csOpaque,
    csDoubleClicks, csFixedWidth, csFixedHeight,
};
using TControlStyle = TSet<TControlStyleFlag>;
enum TControlStateFlag : uint8_t { csLButtonDown, csClicked, csPalette, csReadingState, csAlignmentNeeded, csFocusing, csCreating };
using TControlState = TSet<TControlStateFlag>;

using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int16_t X, int16_t Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int16_t X, int16_t Y)>;
using TKeyEvent = std::function<void(TObject* Sender, uint16_t& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
using TDragDropEvent = std::function<void(TObject* Sender, TObject* Source, int16_t X, int16_t Y)>;
using TDragOverEvent = std::function<void(TObject* Sender, TObject* Source, int16_t X, int16_t Y, TDragState State, bool& Accept)>;
using TEndDragEvent = std::function<void(TObject* Sender, TObject* Target, int16_t X, int16_t Y)>;

inline constexpr std::string_view AlignNames[] = {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"};
inline constexpr std::string_view AlignmentNames[] = {"taLeftJustify", "taRightJustify", "taCenter"};
inline constexpr std::string_view DragModeNames[] = {"dmManual", "dmAutomatic"};
inline constexpr std::string_view BorderStyleNames[] = {"bsNone", "bsSingle"};

inline constexpr TTypeInfo TCursorTypeInfo{tkInteger, "TCursor", otSWord, -32768, 32767};
// The lower limit is -2147483647, one above the smallest 32-bit value.
inline constexpr TTypeInfo THelpContextTypeInfo{tkInteger, "THelpContext", otSLong, -INT32_MAX, INT32_MAX};
// -1 is allowed besides the real positions and is what a new control holds.
inline constexpr TTypeInfo TTabOrderTypeInfo{tkInteger, "TTabOrder", otSWord, -1, 32767};
inline constexpr TTypeInfo TAlignTypeInfo{tkEnumeration, "TAlign", otUByte, 0, 5, AlignNames};
inline constexpr TTypeInfo TAlignmentTypeInfo{tkEnumeration, "TAlignment", otUByte, 0, 2, AlignmentNames};
inline constexpr TTypeInfo TDragModeTypeInfo{tkEnumeration, "TDragMode", otUByte, 0, 1, DragModeNames};
inline constexpr TTypeInfo TBorderStyleTypeInfo{tkEnumeration, "TBorderStyle", otUByte, 0, 1, BorderStyleNames};
// Event types carry only their kind and name, with no range or name table.
inline constexpr TTypeInfo TMouseEventTypeInfo{tkMethod, "TMouseEvent"};
inline constexpr TTypeInfo TMouseMoveEventTypeInfo{tkMethod, "TMouseMoveEvent"};
inline constexpr TTypeInfo TKeyEventTypeInfo{tkMethod, "TKeyEvent"};
inline constexpr TTypeInfo TKeyPressEventTypeInfo{tkMethod, "TKeyPressEvent"};
inline constexpr TTypeInfo TDragDropEventTypeInfo{tkMethod, "TDragDropEvent"};
inline constexpr TTypeInfo TDragOverEventTypeInfo{tkMethod, "TDragOverEvent"};
inline constexpr TTypeInfo TEndDragEventTypeInfo{tkMethod, "TEndDragEvent"};

// Holds the state that all controls share. Two relations must be kept apart: the owner given to
// the constructor and the parent, which starts null and is set by SetParent. Position and size
// changes all meet in SetBounds, while most other setters only store their value.
class TControl : public TComponent {
    // InsertControl and RemoveControl write the private FParent of their children.
    friend class TWinControl;
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    // The parent lists its children; it does not own them.
    TWinControl* Parent() const { return FParent; }
    // Null takes the control out of its parent. Throws EInvalidOperation if parent is this control
    // or lies inside it. An override must still reach RemoveControl, on which the parent's
    // destructor depends.
    virtual void SetParent(TWinControl* parent);

    int16_t Left() const { return FLeft; }
    int16_t Top() const { return FTop; }
    int16_t Width() const { return FWidth; }
    int16_t Height() const { return FHeight; }
    // Passes the other three values on unchanged, so an override of SetBounds sees single changes
    // too.
    void SetLeft(int16_t value) { SetBounds(value, FTop, FWidth, FHeight); }
    void SetTop(int16_t value) { SetBounds(FLeft, value, FWidth, FHeight); }
    void SetWidth(int16_t value) { SetBounds(FLeft, FTop, value, FHeight); }
    void SetHeight(int16_t value) { SetBounds(FLeft, FTop, FWidth, value); }
    // WMMove and WMSize are called from here, in that order, and only for what really changed.
    virtual void SetBounds(int16_t left, int16_t top, int16_t width, int16_t height);

    // Interim until the controls' behaviour lands: the minimum the elastic panel needs.
    TFont* Font() const { return FFont.get(); }
    // The control keeps its own TFont object and assigns to it, so pointers from Font() stay valid
    // and value is not held on to.
    void SetFont(TFont* value) { FFont->Assign(value); }
    // Does nothing at this level; the glyph buttons call it whenever a change needs repainting.
    virtual void Invalidate() {}
    // The client area is the whole control here, with no border taken off.
    int16_t ClientWidth() const { return FWidth; }
    int16_t ClientHeight() const { return FHeight; }
    TPoint ClientToScreen(TPoint point) const;
    // Calls the handler directly and returns its result, without a message queue. Only the two
    // messages tested here reach a handler; any other returns 0.
    intptr_t Perform(uint16_t msg, uint16_t wParam, intptr_t lParam)
    {
        TMessage message{msg, wParam, lParam, 0};
        if (msg == WM_NCHITTEST) {
            // The view works on message itself, so what the handler sets is there to be returned.
            // A plain control answers HTCLIENT.
            TWMNCHitTest view{message};
            WMNCHitTest(view);
        } else if (msg == WM_LBUTTONUP) {
            TWMMouse view{message};
            WMLButtonUp(view);
        }
        return message.Result;
    }

    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor value) { FCursor = value; }
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& value) { FHint = value; }

    // Published by descendants.
    TAlign Align() const { return FAlign; }
    // Records the choice only; the bounds stay as they are.
    void SetAlign(TAlign value) { FAlign = value; }
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& value) { FCaption = value; }
    int32_t Color() const { return FColor; }
    // A colour of its own ends taking the parent's.
    void SetColor(int32_t value);
    // The control's own flag. It can be true inside a disabled parent, so code that needs the real
    // effect must walk up the parents, as the buttons do.
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value) { FEnabled = value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool value) { FVisible = value; }
    bool ParentColor() const { return FParentColor; }
    // Leaves FColor alone: true only marks the colour as the parent's, which makes IsColorStored
    // false.
    void SetParentColor(bool value) { FParentColor = value; }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool value) { FParentFont = value; }
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool value) { FParentShowHint = value; }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool value);
    TCursor DragCursor() const { return FDragCursor; }
    void SetDragCursor(TCursor value) { FDragCursor = value; }
    TDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TDragMode value) { FDragMode = value; }

    TControlStyle ControlStyle() const { return FControlStyle; }
    // Replaces the whole set. To add one flag, start from ControlStyle(), or the flags left out
    // are lost.
    void SetControlStyle(TControlStyle value) { FControlStyle = value; }
    TControlState ControlState() const { return FControlState; }
    void SetControlState(TControlState value) { FControlState = value; }

    // Used by the published Color property. A new control answers false; after SetColor it answers
    // true.
    bool IsColorStored() const { return !FParentColor; }
    bool IsShowHintStored() const { return !FParentShowHint; }

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    // Empty until a handler is assigned. Calling an empty std::function throws, so test it first.
    TDragDropEvent OnDragDrop;
    TDragOverEvent OnDragOver;
    TEndDragEvent OnEndDrag;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

protected:
    // Called by SetBounds once the new bounds are stored, so Width() and Height() already agree
    // with the message.
    virtual void WMSize(TWMSize& Message) {}
    virtual void WMMove(TWMMove& Message) {}
    // Overrides answer through SetResult; Perform returns that value to its caller.
    virtual void WMNCHitTest(TWMNCHitTest& Message) { Message.SetResult(HTCLIENT); }
    virtual void WMLButtonUp(TWMLButtonUp& Message) {}
    // The caption follows the name while they are equal, for controls with csSetCaption.
    void ChangeName(const std::string& newName) override;

private:
    // Not owned. Written only by TWinControl's InsertControl and RemoveControl, so that it matches
    // the parent's list.
    TWinControl* FParent = nullptr;
    // Created with the control, so Font() is never null.
    std::unique_ptr<TFont> FFont = std::make_unique<TFont>();
    int16_t FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    TCursor FCursor = crDefault;
    std::string FHint;
    TAlign FAlign = alNone;
    std::string FCaption;
    // Repeated as the default of the published Color property; the two must change together.
    int32_t FColor = -6; // clWindow
    bool FEnabled = true, FVisible = true;
    // A new control takes colour, font and hint setting from its parent, so neither Color nor
    // ShowHint counts as stored at first.
    bool FParentColor = true, FParentFont = true, FParentShowHint = true, FShowHint = false;
    TCursor FDragCursor = crDrag;
    TDragMode FDragMode = dmManual;
    // With csSetCaption in the default set, captions follow names unless a constructor replaces
    // the style.
    TControlStyle FControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    TControlState FControlState;
};

// A control that can hold others. Its list gives the children's order but no ownership: a
// destroyed child takes itself out, and a destroyed parent lets its children go.
class TWinControl : public TControl {
    friend class TControl;
public:
    explicit TWinControl(TComponent* AOwner) : TControl(AOwner) {}
    // Children leave first: they are the owner's to destroy, not the parent's.
    ~TWinControl() override;

    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    // In insertion order; EListError for an index out of range.
    TControl* Controls(int index) const;
    // The control must not be null. It is taken from any former parent first, but loops are not
    // looked for here, so SetParent is the way in for callers.
    void InsertControl(TControl* control);
    // Does nothing for a control that is not a child of this one.
    void RemoveControl(TControl* control);

    bool HandleAllocated() const { return false; }
    HWND Handle() const { return 0; }

    int32_t HelpContext() const { return FHelpContext; }
    void SetHelpContext(int32_t value) { FHelpContext = value; }
    int16_t TabOrder() const { return FTabOrder; }
    void SetTabOrder(int16_t value) { FTabOrder = value; }
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool value) { FTabStop = value; }
    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool value) { FCtl3D = value; }
    bool ParentCtl3D() const { return FParentCtl3D; }
    void SetParentCtl3D(bool value) { FParentCtl3D = value; }

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    // The key is passed by reference, so a handler can change what the caller goes on with.
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyUp;

private:
    // Each entry's FParent is this control, and no control appears twice.
    std::vector<TControl*> FControls;
    int32_t FHelpContext = 0;
    int16_t FTabOrder = -1;
    bool FTabStop = false;
    bool FCtl3D = true, FParentCtl3D = true;
};

// Derives from TControl directly, so it has no child list, tab order or key events.
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
};

// Adds Paint as an empty hook for descendants and, unlike TGraphicControl, can be a parent.
class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* AOwner) : TWinControl(AOwner) {}
    TCanvas* Canvas() const { return nullptr; }
    virtual void Paint() {}
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
};

class THintWindow : public TCustomControl {
public:
    explicit THintWindow(TComponent* AOwner);
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
};

// Builds a class's published list in declaration order from properties that TControl or
// TWinControl declare and descendants publish (Align, Caption, Color, OnClick ...) and
// the class's own.
class TPublishedList {
public:
    // EPropertyError for a name that neither class declares.
    TPublishedList& Inherited(std::initializer_list<std::string_view> names);
    // Taken by value and moved in. Returning the builder lets Add and Inherited alternate, so that
    // the calls spell out the order of the list.
    TPublishedList& Add(TPropInfo property);
    // Moves the list out, so it has to be the last call on a builder.
    std::vector<TPropInfo> List() { return std::move(FList); }

private:
    std::vector<TPropInfo> FList;
};
