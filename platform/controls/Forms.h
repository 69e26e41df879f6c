// The class library's Forms unit: forms with their frame, modal showing and dialog keys,
// the application object with its message loop, and the screen.
#pragma once

#include "platform/controls/Controls.h"
#include "platform/controls/Menus.h"
#include "platform/graphics/Picture.h"
#include "platform/rtl/Export.h"
#include "platform/win/Resources.h"

#include <memory>
#include <vector>

enum TBorderIcon : uint8_t { biSystemMenu, biMinimize, biMaximize };
using TBorderIcons = TSet<TBorderIcon>;
enum TPosition : uint8_t { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter };
enum TWindowState : uint8_t { wsNormal, wsMinimized, wsMaximized };
enum TCloseAction : uint8_t { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

inline constexpr std::string_view FormBorderStyleNames[] = {"bsNone", "bsSingle", "bsSizeable", "bsDialog"};
inline constexpr std::string_view BorderIconNames[] = {"biSystemMenu", "biMinimize", "biMaximize"};
inline constexpr std::string_view PositionNames[] = {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly",
                                                     "poScreenCenter"};
inline constexpr std::string_view WindowStateNames[] = {"wsNormal", "wsMinimized", "wsMaximized"};
inline constexpr TTypeInfo TFormBorderStyleTypeInfo{tkEnumeration,       "TFormBorderStyle", "Forms", otUByte, 0, 3,
                                                    FormBorderStyleNames};
inline constexpr TTypeInfo TBorderIconTypeInfo{tkEnumeration, "TBorderIcon", "Forms", otUByte, 0, 2, BorderIconNames};
inline constexpr TTypeInfo TBorderIconsTypeInfo{tkSet, "TBorderIcons",      "Forms", otUByte, 0, 0,
                                                {},    &TBorderIconTypeInfo};
inline constexpr TTypeInfo TPositionTypeInfo{tkEnumeration, "TPosition", "Forms", otUByte, 0, 4, PositionNames};
inline constexpr TTypeInfo TWindowStateTypeInfo{tkEnumeration,   "TWindowState", "Forms", otUByte, 0, 2,
                                                WindowStateNames};

inline constexpr TTypeInfo TCloseEventTypeInfo{tkMethod, "TCloseEvent", "Forms"};
inline constexpr TTypeInfo TCloseQueryEventTypeInfo{tkMethod, "TCloseQueryEvent", "Forms"};
// A form's icon is a picture here.
inline constexpr TTypeInfo TIconTypeInfo{
    tkClass, "TIcon", "Graphics", otSLong, 0, 0, {}, nullptr, &TPicture::StaticClassType};

class TApplication;

class TAMRIX_PLATFORM_EXPORT TCustomForm : public TWinControl {
public:
    // A form without a stored form; TApplication::CreateForm reads one into it.
    explicit TCustomForm(TComponent* AOwner);
    // OnDestroy runs first, while every control is still there.
    ~TCustomForm() override;
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle value);
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons value);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition value) { FPosition = value; }
    TWindowState WindowState() const { return FWindowState; }
    void SetWindowState(TWindowState value);
    TPicture* Icon() const { return FIcon.get(); }
    void SetIcon(TPicture* value) { FIcon->Assign(value); }
    bool KeyPreview() const { return FKeyPreview; }
    void SetKeyPreview(bool value) { FKeyPreview = value; }
    int16_t PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int16_t value) { FPixelsPerInch = value; }
    int16_t TextHeight() const { return FTextHeight; }
    void SetTextHeight(int16_t value) { FTextHeight = value; }
    bool Scaled() const { return FScaled; }
    void SetScaled(bool value) { FScaled = value; }
    int16_t StoredClientWidth() const { return ClientWidth(); }
    int16_t StoredClientHeight() const { return ClientHeight(); }

    // The menu bar shown in the form's frame, below the caption; nullptr for none. The
    // client area keeps its size: the window grows or shrinks by the bar.
    TMainMenu* Menu() const { return FMenu; }
    void SetMenu(TMainMenu* value);
    // Where the menu bar's title of that item index lies, in the form's window coordinates
    // (frame included); empty without a menu or for an invisible item.
    TRect MenuTitleRect(int index);
    // The open list of a menu bar title, nullptr while none is open. A press on a title
    // runs the title's OnClick and opens its list; a title without items is chosen at once.
    TMenuDropDown* MenuDropDown() const { return FMenuDropDown; }
    void Notification(TComponent* component, TOperation operation) override;

    // The control that has (or gets, when the form is shown) the focus.
    TWinControl* ActiveControl() const { return FActiveControl; }
    void SetActiveControl(TWinControl* control);
    // Called when a control of the form takes the focus: OnExit of the one before, OnEnter.
    void FocusControl(TWinControl* control);
    // Called when a control of the form is hidden or disabled: if it is (or holds) the active
    // control, no control is active any more (OnExit) and an active form takes the focus
    // itself, so that its keys (Enter for the default button) still reach it.
    void DefocusControl(TWinControl* control);

    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult value) { FModalResult = value; }
    // Shows the form and runs a message loop until ModalResult is set (a button with a
    // modal result, Esc on a cancel button, Close); answers it. Every other window of the
    // application is disabled meanwhile. EInvalidOperation for a form already shown or
    // disabled; EInputExhausted when no input can come to end it.
    TModalResult ShowModal();
    bool Modal() const { return FModal; }
    // Asks OnCloseQuery, then OnClose; a modal form ends with mrCancel, another hides.
    void Close();

    // Enter, Esc and Tab for a control of the form; true when the form used the key.
    virtual bool DialogKey(uint16_t key, TShiftState shift);
    // Alt with a character: the shown, enabled control whose accelerator it is acts (a
    // button is pressed, a check box toggled, a label's control focused); when several
    // answer to it, the focus moves to the next of them and none acts. Without one, the menu
    // bar's title with that accelerator opens. True when something answered.
    bool DialogChar(char character);
    // While a menu list is open it has the keyboard: Up and Down move its highlight, Enter
    // chooses the highlighted entry, Left and Right open the neighbouring titles, Esc closes
    // it, and an entry's accelerator (with Alt or without) chooses it; Alt with a title's
    // accelerator opens that title. MenuListKey answers whether the key was one of those
    // it acts on (its character, if any, is then not typed).
    bool MenuListKey(uint16_t key);
    void MenuListChar(char character, bool alt);
    // The visible, enabled button that Enter (default) or Esc (cancel) presses; nullptr
    // when there is none. Buttons tell the form through these.
    TControl* DefaultButton() const;
    TControl* CancelButton() const;

    // The picture of the form's window, brought up to date first: what the window waits to
    // have painted, and what was left out of date while no one watched it, are painted now.
    // nullptr while the window has never been painted.
    TBitmap* WindowImage();
    TCanvas* Canvas() const { return FCanvas.get(); }

    void GetChildren(const std::function<void(TComponent* child)>& proc) override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    TNotifyEvent OnPaint;

protected:
    void CreateParams(TCreateParams& params) override;
    void Dispatch(TMessage& message) override;
    void WMPaint(TMessage& message) override;
    void WMSize(TWMSize& message) override;
    void Loaded() override;
    void Paint() override;
    void PaintNonClient(TCanvas& canvas) override;
    TControlCanvas* PaintCanvas() const override { return FCanvas.get(); }
    void SetVisible(bool value) override;
    void TextChanged() override;
    void Resize() override;
    void WMNCHitTest(TWMNCHitTest& message) override;

    TRect FrameInsets() const override { return Frame(); }

private:
    friend class TMainMenu;
    void MenuChanged();
    TRect MenuBarRect() const;
    // highlightFirst: opened from the keyboard, with its first entry highlighted.
    void OpenMenu(int index, bool highlightFirst = false);
    void CloseMenu();
    bool OpenMenuWithAccel(char character);
    void PaintMenuBar(TCanvas& canvas);
    TRect Frame() const;
    bool IsWithin(HWND window) const;
    // A default button looks so only while the focus is on no other button: the focus moved.
    void RepaintDefaultButtons();
    void PlaceOnScreen();
    bool CloseQuery();
    // Paints area and whatever is out of date into the picture (all of it when the window's
    // size changed).
    void PaintWindowImage(TRect area);

    TFormBorderStyle FBorderStyle = bsSizeable;
    TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
    TPosition FPosition = poDesigned;
    TWindowState FWindowState = wsNormal;
    std::unique_ptr<TPicture> FIcon;
    bool FKeyPreview = false, FScaled = true;
    int16_t FPixelsPerInch = 96, FTextHeight = 16;
    TWinControl* FActiveControl = nullptr;
    TMainMenu* FMenu = nullptr;
    TMenuDropDown* FMenuDropDown = nullptr;
    TModalResult FModalResult = mrNone;
    bool FModal = false;
    bool FPlaced = false;
    std::unique_ptr<TControlCanvas> FCanvas;
    std::unique_ptr<TBitmap> FWindowImage;
    // The part of the picture whose pixels were not painted, since no one watched.
    TRect FOutOfDate;
};

class TAMRIX_PLATFORM_EXPORT TForm : public TCustomForm {
public:
    explicit TForm(TComponent* AOwner) : TCustomForm(AOwner) {}
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
};

// What a module's Application is: its title, the window its forms are owned by, its forms
// and its message loop.
class TAMRIX_PLATFORM_EXPORT TApplication : public TComponent {
public:
    TApplication(TComponent* AOwner, HINSTANCE module);
    ~TApplication() override;
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& value) { FTitle = value.substr(0, 255); }
    // The window that owns the application's forms (a host's main window); 0 when none.
    HWND Handle() const { return FHandle; }
    void SetHandle(HWND value) { FHandle = value; }
    HINSTANCE Module() const { return FModule; }
    TCustomForm* MainForm() const { return FMainForm; }
    bool Terminated() const { return FTerminated; }
    void Terminate();

    // Creates a form of the class, owned by the application, from the stored form of the
    // class's name in the module's resources, and runs its OnCreate. The first form
    // created becomes the main form. EResNotFound when the module holds no such form.
    TCustomForm* CreateForm(TClass formClass);
    template <typename T>
    T* CreateForm()
    {
        return static_cast<T*>(CreateForm(T::StaticClassType()));
    }

    // Takes and dispatches one message, or waits for input when there is none.
    void HandleMessage();
    // Dispatches every waiting message (paints included) without waiting.
    void ProcessMessages();
    // Runs the message loop until Terminate or the main form closes.
    void Run();
    // What the loop does with an exception of a handler: OnException, or a message box.
    void HandleException(const std::exception& error);
    void ShowException(const std::exception& error);
    // A modal message box over the active window; answers the IDOK ... IDNO of the pressed button.
    int16_t MessageBox(const std::string& text, const std::string& caption, uint16_t flags);

    std::function<void(TObject* Sender, const std::exception& E)> OnException;

private:
    bool ProcessMessage();

    std::string FTitle;
    HWND FHandle = 0;
    HINSTANCE FModule;
    TCustomForm* FMainForm = nullptr;
    bool FTerminated = false;
};

// The screen: its size and the forms on it.
class TAMRIX_PLATFORM_EXPORT TScreen : public TComponent {
public:
    explicit TScreen(TComponent* AOwner) : TComponent(AOwner) {}
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }
    int16_t Width() const;
    int16_t Height() const;
    // The form of the active window, nullptr when none.
    TCustomForm* ActiveForm() const;
    int FormCount() const { return int(FForms.size()); }
    TCustomForm* Forms(int index) const;
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor value) { FCursor = value; }

private:
    friend class TCustomForm;
    std::vector<TCustomForm*> FForms;
    TCursor FCursor = crDefault;
};

// The one screen, shared by every module.
extern TAMRIX_PLATFORM_EXPORT TScreen* const Screen;
