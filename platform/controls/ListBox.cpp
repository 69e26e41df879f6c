#include "platform/controls/StdCtrls.h"

#include "platform/controls/Forms.h"
#include "platform/controls/ScrollBars.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/VirtualKeys.h"

#include <algorithm>

// The sizes and colours each control takes when it is made, as the class library's.

TCustomGroupBox::TCustomGroupBox(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks});
    SetBounds(0, 0, 185, 105);
}

TClass TCustomGroupBox::StaticClassType()
{
    static const TClassInfo info("TCustomGroupBox", "StdCtrls", TCustomControl::StaticClassType(),
                                 FactoryOf<TCustomGroupBox>(), {});
    return &info;
}

TCustomLabel::TCustomLabel(TComponent* AOwner) : TGraphicControl(AOwner)
{
    SetControlStyle(ControlStyle() + TControlStyle{csOpaque});
    SetBounds(0, 0, 65, 17);
}

TClass TCustomLabel::StaticClassType()
{
    static const TClassInfo info("TCustomLabel", "StdCtrls", TGraphicControl::StaticClassType(),
                                 FactoryOf<TCustomLabel>(), {});
    return &info;
}

void TCustomLabel::SetFocusControl(TWinControl* value)
{
    FFocusControl = value;
    if (value)
        value->FreeNotification(this);
}

void TCustomLabel::Notification(TComponent* component, TOperation operation)
{
    TGraphicControl::Notification(component, operation);
    if (operation == opRemove && component == FFocusControl)
        FFocusControl = nullptr;
}

bool TCustomLabel::AnswersToAccel(char character) const
{
    return FFocusControl && FShowAccelChar && IsAccel(character, Caption());
}

void TCustomLabel::AccelPressed(bool)
{
    if (FFocusControl && FFocusControl->CanFocus())
        FFocusControl->SetFocus();
}

TClass TLabel::StaticClassType()
{
    static const TClassInfo info(
        "TLabel", "StdCtrls", TCustomLabel::StaticClassType(), FactoryOf<TLabel>(),
        TPublishedList()
            .Inherited({"Align"})
            .Add(Property("Alignment", TAlignmentTypeInfo, &TLabel::Alignment, &TLabel::SetAlignment,
                          DefaultValue(taLeftJustify)))
            .Add(Property("AutoSize", BooleanTypeInfo, &TLabel::AutoSize, &TLabel::SetAutoSize, DefaultValue(1)))
            .Inherited({"Caption", "Color", "DragCursor", "DragMode", "Enabled"})
            .Add(Property("FocusControl", TWinControlTypeInfo, &TLabel::FocusControl, &TLabel::SetFocusControl))
            .Inherited({"Font", "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu"})
            .Add(Property("ShowAccelChar", BooleanTypeInfo, &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar,
                          DefaultValue(1)))
            .Inherited({"ShowHint"})
            .Add(Property("Transparent", BooleanTypeInfo, &TLabel::Transparent, &TLabel::SetTransparent,
                          DefaultValue(0)))
            .Inherited({"Visible"})
            .Add(Property("WordWrap", BooleanTypeInfo, &TLabel::WordWrap, &TLabel::SetWordWrap, DefaultValue(0)))
            .Inherited({"OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown",
                        "OnMouseMove", "OnMouseUp"})
            .List());
    return &info;
}

// The remaining abstract classes ------------------------------------------------------

TCustomEdit::TCustomEdit(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetControlStyle({csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks, csFixedHeight});
    SetColor(clWindow);
    SetBounds(0, 0, 121, 25);
    SetTabStop(true);
}

TClass TCustomEdit::StaticClassType()
{
    static const TClassInfo info("TCustomEdit", "StdCtrls", TWinControl::StaticClassType(), FactoryOf<TCustomEdit>(),
                                 {});
    return &info;
}

TClass TButtonControl::StaticClassType()
{
    static const TClassInfo info("TButtonControl", "StdCtrls", TWinControl::StaticClassType(),
                                 FactoryOf<TButtonControl>(), {});
    return &info;
}

TCustomCheckBox::TCustomCheckBox(TComponent* AOwner) : TButtonControl(AOwner)
{
    // A second quick press toggles again.
    SetControlStyle(ControlStyle() - TControlStyle{csDoubleClicks});
    SetBounds(0, 0, 97, 17);
    SetTabStop(true);
}

TClass TCustomCheckBox::StaticClassType()
{
    static const TClassInfo info("TCustomCheckBox", "StdCtrls", TButtonControl::StaticClassType(),
                                 FactoryOf<TCustomCheckBox>(), {});
    return &info;
}

TCustomListBox::TCustomListBox(TComponent* AOwner) : TCustomControl(AOwner), FItems(std::make_unique<TStringList>())
{
    FItems->OnChange = [this](TObject*) { ItemsChanged(); };
    SetColor(clWindow);
    SetBounds(0, 0, 121, 97);
    SetTabStop(true);
}

TClass TCustomListBox::StaticClassType()
{
    static const TClassInfo info("TCustomListBox", "StdCtrls", TWinControl::StaticClassType(),
                                 FactoryOf<TCustomListBox>(), {});
    return &info;
}

// Painting shared by the standard controls ----------------------------------------------


// TCustomGroupBox -------------------------------------------------------------------------

void TCustomGroupBox::Paint()
{
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(ClientRect());
    int th = canvas->TextHeight("0");
    TRect frame{0, th / 2, Width(), Height()};
    Frame3D(canvas, frame, clBtnShadow, clBtnHighlight, 1);
    Frame3D(canvas, frame, clBtnHighlight, clBtnShadow, 1);
    if (!Caption().empty()) {
        canvas->Font()->SetColor(IsEnabledChain(this) ? Font()->Color() : clGrayText);
        canvas->Brush()->SetColor(Color());
        int w = canvas->TextWidth(StripAccelChars(Caption()));
        canvas->FillRect(TRect{6, 0, 10 + w, th});
        DrawAccelText(canvas, 8, 0, Caption());
    }
}

void TCustomGroupBox::EnabledChanged()
{
    TCustomControl::EnabledChanged();
    for (int i = 0; i < ControlCount(); ++i)
        Controls(i)->Invalidate();
}

TClass TGroupBox::StaticClassType()
{
    static const TClassInfo info(
        "TGroupBox", "StdCtrls", TCustomGroupBox::StaticClassType(), FactoryOf<TGroupBox>(),
        TPublishedList()
            .Inherited({"Align", "Caption", "Color", "Ctl3D", "DragCursor", "DragMode", "Enabled", "Font",
                        "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint",
                        "TabOrder", "TabStop", "Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver",
                        "OnEndDrag", "OnEnter", "OnExit", "OnMouseDown", "OnMouseMove", "OnMouseUp"})
            .List());
    return &info;
}

// TCustomLabel ------------------------------------------------------------------------------

namespace {

// The caption broken into the lines a word-wrapping label shows: at line breaks, and at the
// blank before a word that would pass the width; a word wider than the width keeps a line
// of its own.
std::vector<std::string> WrappedLines(TCanvas* canvas, const std::string& text, int width, bool accel)
{
    auto measure = [&](const std::string& s) { return canvas->TextWidth(accel ? StripAccelChars(s) : s); };
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r')
            paragraph.pop_back();
        std::string line;
        bool started = false;
        for (size_t at = 0;;) {
            size_t blank = paragraph.find(' ', at);
            std::string word = paragraph.substr(at, blank == std::string::npos ? std::string::npos : blank - at);
            if (started && measure(line + " " + word) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = started ? line + " " + word : word;
            }
            started = true;
            if (blank == std::string::npos)
                break;
            at = blank + 1;
        }
        lines.push_back(line);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

} // namespace

void TCustomLabel::Paint()
{
    TCanvas* canvas = Canvas();
    if (!FTransparent) {
        canvas->Brush()->SetColor(Color());
        canvas->FillRect(ClientRect());
    }
    canvas->Brush()->SetStyle(bsClear);
    bool enabled = IsEnabledChain(this);
    const std::vector<std::string> lines =
        FWordWrap ? WrappedLines(canvas, Caption(), Width(), FShowAccelChar) : std::vector<std::string>{Caption()};
    const int lineHeight = canvas->TextHeight("0");
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        std::string shown = FShowAccelChar ? StripAccelChars(line) : line;
        int tw = canvas->TextWidth(shown);
        int x = FAlignment == taLeftJustify ? 0 : FAlignment == taRightJustify ? Width() - tw : (Width() - tw) / 2;
        int y = int(i) * lineHeight;
        auto draw = [&](int dx, int dy) {
            if (FShowAccelChar)
                DrawAccelText(canvas, x + dx, y + dy, line);
            else
                canvas->TextOut(x + dx, y + dy, line);
        };
        if (!enabled) {
            canvas->Font()->SetColor(clBtnHighlight);
            draw(1, 1);
            canvas->Font()->SetColor(clBtnShadow);
        }
        draw(0, 0);
    }
    canvas->Brush()->SetStyle(bsSolid);
}

// TCustomEdit ------------------------------------------------------------------------------

void TCustomEdit::SetBorderStyle(TBorderStyle value)
{
    if (value == FBorderStyle)
        return;
    FBorderStyle = value;
    Invalidate();
}

void TCustomEdit::TextChanged()
{
    TCustomControl::TextChanged();
    int16_t length = int16_t(Text().size());
    FSelStart = std::min(FSelStart, length);
    FSelLength = std::min<int16_t>(FSelLength, int16_t(length - FSelStart));
    FModified = true;
    Change();
}

void TCustomEdit::Change()
{
    if (OnChange && !ComponentState().Contains(csLoading))
        OnChange(this);
}

void TCustomEdit::SetSelStart(int16_t value)
{
    FSelStart = std::clamp<int16_t>(value, 0, int16_t(Text().size()));
    FSelLength = 0;
    Invalidate();
}

void TCustomEdit::SetSelLength(int16_t value)
{
    FSelLength = std::clamp<int16_t>(value, 0, int16_t(Text().size() - FSelStart));
    Invalidate();
}

std::string TCustomEdit::SelText() const { return Text().substr(size_t(FSelStart), size_t(FSelLength)); }

void TCustomEdit::SetSelText(const std::string& text)
{
    std::string t = Text();
    std::string insert = text;
    size_t limit = FMaxLength > 0 ? size_t(FMaxLength) : 255;
    size_t kept = t.size() - size_t(FSelLength);
    if (kept + insert.size() > limit)
        insert.resize(limit > kept ? limit - kept : 0);
    t.replace(size_t(FSelStart), size_t(FSelLength), insert);
    int16_t caret = int16_t(FSelStart + insert.size());
    FSelLength = 0;
    FSelStart = caret;
    SetText(t);
    FSelStart = std::min<int16_t>(caret, int16_t(Text().size()));
}

void TCustomEdit::SelectAll()
{
    FSelStart = 0;
    FSelLength = int16_t(Text().size());
    Invalidate();
}

void TCustomEdit::KeyDown(uint16_t& key, TShiftState shift)
{
    int16_t length = int16_t(Text().size());
    int16_t caret = int16_t(FSelStart + FSelLength);
    auto moveTo = [&](int16_t to) {
        to = std::clamp<int16_t>(to, 0, length);
        if (shift.Contains(ssShift)) {
            int16_t anchor = FSelStart;
            FSelStart = std::min(anchor, to);
            FSelLength = int16_t(std::abs(to - anchor));
        } else {
            FSelStart = to;
            FSelLength = 0;
        }
        Invalidate();
    };
    switch (key) {
    case VK_LEFT: moveTo(FSelLength && !shift.Contains(ssShift) ? FSelStart : int16_t(caret - 1)); break;
    case VK_RIGHT: moveTo(FSelLength && !shift.Contains(ssShift) ? caret : int16_t(caret + 1)); break;
    case VK_HOME: moveTo(0); break;
    case VK_END: moveTo(length); break;
    case VK_BACK:
        if (FReadOnly)
            break;
        if (FSelLength == 0 && FSelStart > 0) {
            --FSelStart;
            FSelLength = 1;
        }
        SetSelText("");
        break;
    case VK_DELETE:
        if (FReadOnly)
            break;
        if (FSelLength == 0 && FSelStart < length)
            FSelLength = 1;
        SetSelText("");
        break;
    default: break;
    }
}

void TCustomEdit::KeyPress(char& key)
{
    // Control characters are keys, handled in KeyDown.
    if (FReadOnly || uint8_t(key) < 32)
        return;
    SetSelText(std::string(1, key));
}

void TCustomEdit::DoEnter()
{
    if (FAutoSelect)
        SelectAll();
    TCustomControl::DoEnter();
}

int16_t TCustomEdit::PositionAt(int16_t x)
{
    const std::string& t = Text();
    int left = 3;
    for (size_t i = size_t(FScroll); i < t.size(); ++i) {
        int w = Canvas()->TextWidth(t.substr(i, 1));
        if (x < left + w / 2)
            return int16_t(i);
        left += w;
    }
    return int16_t(t.size());
}

void TCustomEdit::MouseDown(TMouseButton button, TShiftState shift, int16_t x, int16_t y)
{
    if (CanFocus() && !Focused())
        SetFocus();
    if (button == mbLeft) {
        Canvas()->Font()->Assign(Font());
        FSelStart = std::min<int16_t>(PositionAt(x), int16_t(Text().size()));
        FSelLength = 0;
        Invalidate();
    }
    TCustomControl::MouseDown(button, shift, x, y);
}

void TCustomEdit::Paint() { PaintTextLine(PaintSunkenFrame(Canvas(), ClientRect(), FBorderStyle)); }

void TCustomEdit::PaintTextLine(TRect inner)
{
    TCanvas* canvas = Canvas();
    bool enabled = IsEnabledChain(this);
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(inner);
    canvas->SetClipRect(inner);
    const std::string& t = Text();
    int16_t caret = int16_t(FSelStart + FSelLength);
    // Scroll so that the caret stays in view.
    if (caret < FScroll)
        FScroll = caret;
    while (FScroll < caret && canvas->TextWidth(t.substr(size_t(FScroll), size_t(caret - FScroll))) > inner.Width() - 4)
        ++FScroll;
    std::string shown = t.substr(std::min(size_t(FScroll), t.size()));
    int x = inner.Left + 1, y = inner.Top + std::max(0, (inner.Height() - canvas->TextHeight("0")) / 2);
    canvas->Font()->SetColor(enabled ? Font()->Color() : clGrayText);
    canvas->TextOut(x, y, shown);
    bool focused = Focused();
    if (focused && FSelLength > 0) {
        int from = std::max<int>(FSelStart, FScroll) - FScroll;
        int sx = x + canvas->TextWidth(shown.substr(0, size_t(from)));
        std::string sel = shown.substr(size_t(from), size_t(std::max(0, caret - FScroll - from)));
        canvas->Brush()->SetColor(clHighlight);
        canvas->Font()->SetColor(clHighlightText);
        canvas->TextOut(sx, y, sel);
    } else if (focused) {
        int cx = x + canvas->TextWidth(shown.substr(0, size_t(caret - FScroll)));
        canvas->Pen()->SetColor(clWindowText);
        canvas->MoveTo(cx, y);
        canvas->LineTo(cx, y + canvas->TextHeight("0"));
    }
}

TClass TEdit::StaticClassType()
{
    static const TClassInfo info(
        "TEdit", "StdCtrls", TCustomEdit::StaticClassType(), FactoryOf<TEdit>(),
        TPublishedList()
            .Add(Property("AutoSelect", BooleanTypeInfo, &TEdit::AutoSelect, &TEdit::SetAutoSelect, DefaultValue(1)))
            .Add(Property("BorderStyle", TBorderStyleTypeInfo, &TEdit::BorderStyle, &TEdit::SetBorderStyle,
                          DefaultValue(bsSingle)))
            .Inherited({"Color", "Ctl3D", "DragCursor", "DragMode", "Enabled", "Font"})
            .Add(Property("MaxLength", IntegerTypeInfo, &TEdit::MaxLength, &TEdit::SetMaxLength, DefaultValue(0)))
            .Inherited({"ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu"})
            .Add(Property("ReadOnly", BooleanTypeInfo, &TEdit::ReadOnly, &TEdit::SetReadOnly, DefaultValue(0)))
            .Inherited({"ShowHint", "TabOrder", "TabStop"})
            .Add(Property("Text", TCaptionTypeInfo, &TEdit::Text, &TEdit::SetText))
            .Inherited({"Visible"})
            .Add(EventProperty("OnChange", TNotifyEventTypeInfo, &TEdit::OnChange))
            .Inherited({"OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit",
                        "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp"})
            .Default("TabStop", 1).Default("ParentColor", 0)
            .List());
    return &info;
}

// TButton -----------------------------------------------------------------------------------

TButton::TButton(TComponent* AOwner) : TButtonControl(AOwner)
{
    // A second quick press clicks again, as a push button of the window system does.
    SetControlStyle({csCaptureMouse, csClickEvents, csSetCaption});
    SetBounds(0, 0, 89, 33);
    SetTabStop(true);
    SetColor(clBtnFace);
}

TClass TButton::StaticClassType()
{
    static const TClassInfo info(
        "TButton", "StdCtrls", TButtonControl::StaticClassType(), FactoryOf<TButton>(),
        TPublishedList()
            .Add(Property("Cancel", BooleanTypeInfo, &TButton::Cancel, &TButton::SetCancel, DefaultValue(0)))
            .Inherited({"Caption"})
            .Add(Property("Default", BooleanTypeInfo, &TButton::Default, &TButton::SetDefault, DefaultValue(0)))
            .Inherited({"DragCursor", "DragMode", "Enabled", "Font"})
            .Add(Property("ModalResult", SmallintTypeInfo, &TButton::ModalResult, &TButton::SetModalResult,
                          DefaultValue(0)))
            .Inherited({"ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop", "Visible",
                        "OnClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown",
                        "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp"})
            .Default("TabStop", 1)
            .List());
    return &info;
}

void TButton::SetDefault(bool value)
{
    if (value == FDefault)
        return;
    FDefault = value;
    Invalidate();
}

void TButton::Click()
{
    // The result first, so that a handler may still change it.
    if (FModalResult != mrNone)
        if (TCustomForm* form = GetParentForm())
            form->SetModalResult(FModalResult);
    TButtonControl::Click();
}

void TButton::AccelPressed(bool alone)
{
    if (alone)
        Click();
    else if (CanFocus())
        SetFocus();
}

void TButton::KeyDown(uint16_t& key, TShiftState shift)
{
    if (key == VK_SPACE) {
        FDown = true;
        Invalidate();
    }
}

void TButton::KeyUp(uint16_t& key, TShiftState shift)
{
    if (key == VK_SPACE && FDown) {
        FDown = false;
        Invalidate();
        Click();
    }
}

void TButton::MouseDown(TMouseButton button, TShiftState shift, int16_t x, int16_t y)
{
    if (button == mbLeft) {
        if (CanFocus() && !Focused())
            SetFocus();
        FDown = true;
        Invalidate();
    }
    TButtonControl::MouseDown(button, shift, x, y);
}

void TButton::MouseUp(TMouseButton button, TShiftState shift, int16_t x, int16_t y)
{
    if (button == mbLeft && FDown) {
        FDown = false;
        Invalidate();
    }
    TButtonControl::MouseUp(button, shift, x, y);
}

void TButton::MouseMove(TShiftState shift, int16_t x, int16_t y)
{
    // Held down, the button shows pressed only while the mouse is over it.
    if (MouseCapture()) {
        bool inside = ClientRect().Contains(x, y);
        if (inside != FDown) {
            FDown = inside;
            Invalidate();
        }
    }
    TButtonControl::MouseMove(shift, x, y);
}

void TButton::Paint()
{
    TCanvas* canvas = Canvas();
    TRect r = ClientRect();
    TCustomForm* form = GetParentForm();
    bool isDefault = FDefault || Focused();
    if (form && Focused() == false && form->ActiveControl() && dynamic_cast<TButton*>(form->ActiveControl()))
        isDefault = false;
    // A black outline, thicker for the button that Enter presses.
    canvas->Pen()->SetColor(clWindowFrame);
    canvas->Brush()->SetColor(clBtnFace);
    canvas->Rectangle(r);
    r = TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    if (isDefault) {
        canvas->Brush()->SetStyle(bsClear);
        canvas->Rectangle(r);
        canvas->Brush()->SetStyle(bsSolid);
        r = TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    }
    if (FDown)
        Frame3D(canvas, r, clBtnShadow, clBtnShadow, 1);
    else {
        Frame3D(canvas, r, clBtnHighlight, clBtnShadow, 1);
        Frame3D(canvas, r, clBtnHighlight, clBtnShadow, 1);
    }
    canvas->Brush()->SetColor(clBtnFace);
    canvas->FillRect(r);
    PaintFace(r, FDown);
    if (Focused()) {
        TRect focus{r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2};
        PaintFocusRect(canvas, focus);
    }
}

void TButton::PaintFace(TRect face, bool down)
{
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetStyle(bsClear);
    std::string plain = StripAccelChars(Caption());
    int tw = canvas->TextWidth(plain), th = canvas->TextHeight("0");
    int x = face.Left + (face.Width() - tw) / 2 + (down ? 1 : 0);
    int y = face.Top + (face.Height() - th) / 2 + (down ? 1 : 0);
    canvas->Font()->SetColor(IsEnabledChain(this) ? Font()->Color() : clGrayText);
    DrawAccelText(canvas, x, y, Caption());
    canvas->Brush()->SetStyle(bsSolid);
}

// TCustomCheckBox ----------------------------------------------------------------------------

void TCustomCheckBox::SetState(TCheckBoxState value)
{
    if (value == FState)
        return;
    FState = value;
    Invalidate();
    if (!ComponentState().Contains(csLoading) && !FInClick) {
        FInClick = true;
        try {
            TButtonControl::Click();
        } catch (...) {
            FInClick = false;
            throw;
        }
        FInClick = false;
    }
}

void TCustomCheckBox::Toggle()
{
    switch (FState) {
    case cbUnchecked: SetState(cbChecked); break;
    case cbChecked: SetState(FAllowGrayed ? cbGrayed : cbUnchecked); break;
    case cbGrayed: SetState(cbUnchecked); break;
    }
}

void TCustomCheckBox::Click()
{
    if (CanFocus() && !Focused())
        SetFocus();
    // The state change clicks; a click that changes nothing clicks on its own.
    TCheckBoxState before = FState;
    Toggle();
    if (FState == before)
        TButtonControl::Click();
}

void TCustomCheckBox::AccelPressed(bool alone)
{
    if (alone)
        Click();
    else if (CanFocus())
        SetFocus();
}

void TCustomCheckBox::KeyPress(char& key)
{
    if (key == ' ')
        Click();
}

void TCustomCheckBox::PaintMark(TRect box)
{
    TCanvas* canvas = Canvas();
    canvas->Pen()->SetColor(clWindowFrame);
    canvas->Brush()->SetColor(FState == cbGrayed ? clBtnFace : clWindow);
    canvas->Rectangle(box);
    if (FState == cbUnchecked)
        return;
    canvas->Pen()->SetColor(FState == cbGrayed ? clBtnShadow : clWindowText);
    // The cross of a Windows 3.1 check box.
    canvas->MoveTo(box.Left + 2, box.Top + 2);
    canvas->LineTo(box.Right - 2, box.Bottom - 2);
    canvas->MoveTo(box.Right - 3, box.Top + 2);
    canvas->LineTo(box.Left + 1, box.Bottom - 2);
}

void TCustomCheckBox::Paint()
{
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(ClientRect());
    constexpr int size = 13;
    int top = (Height() - size) / 2;
    bool markLeft = FAlignment == taRightJustify;
    TRect box = markLeft ? Bounds(0, top, size, size) : Bounds(Width() - size, top, size, size);
    PaintMark(box);
    canvas->Brush()->SetStyle(bsClear);
    canvas->Font()->SetColor(IsEnabledChain(this) ? Font()->Color() : clGrayText);
    int th = canvas->TextHeight("0");
    int x = markLeft ? size + 4 : 0;
    int y = (Height() - th) / 2;
    DrawAccelText(canvas, x, y, Caption());
    if (Focused()) {
        int tw = canvas->TextWidth(StripAccelChars(Caption()));
        PaintFocusRect(canvas, TRect{x - 1, y, x + tw + 1, y + th});
    }
    canvas->Brush()->SetStyle(bsSolid);
}

TClass TCheckBox::StaticClassType()
{
    static const TClassInfo info(
        "TCheckBox", "StdCtrls", TCustomCheckBox::StaticClassType(), FactoryOf<TCheckBox>(),
        TPublishedList()
            .Add(Property("Alignment", TAlignmentTypeInfo, &TCheckBox::Alignment, &TCheckBox::SetAlignment,
                          DefaultValue(taRightJustify)))
            .Add(Property("AllowGrayed", BooleanTypeInfo, &TCheckBox::AllowGrayed, &TCheckBox::SetAllowGrayed,
                          DefaultValue(0)))
            .Inherited({"Caption"})
            .Add(Property("Checked", BooleanTypeInfo, &TCheckBox::Checked, &TCheckBox::SetChecked, DefaultValue(0)))
            .Inherited({"Color", "Ctl3D", "DragCursor", "DragMode", "Enabled", "Font", "ParentColor", "ParentCtl3D",
                        "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint"})
            .Add(Property("State", TCheckBoxStateTypeInfo, &TCheckBox::State, &TCheckBox::SetState,
                          DefaultValue(cbUnchecked)))
            .Inherited({"TabOrder", "TabStop", "Visible", "OnClick", "OnDragDrop", "OnDragOver", "OnEndDrag",
                        "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove",
                        "OnMouseUp"})
            .Default("TabStop", 1)
            .List());
    return &info;
}

// TRadioButton ---------------------------------------------------------------------------------

void TRadioButton::Toggle()
{
    // A radio button is checked by a click, never cleared by one.
    if (FState == cbChecked)
        return;
    if (Parent())
        for (int i = 0; i < Parent()->ControlCount(); ++i)
            if (auto* other = dynamic_cast<TRadioButton*>(Parent()->Controls(i)); other && other != this)
                other->SetChecked(false);
    SetChecked(true);
}

void TRadioButton::Paint() { TCustomCheckBox::Paint(); }

void TRadioButton::PaintMark(TRect box)
{
    TCanvas* canvas = Canvas();
    canvas->Pen()->SetColor(clWindowFrame);
    canvas->Brush()->SetColor(clWindow);
    // A circle of the 13 x 13 box, drawn by rows.
    int cx = box.Left + 6, cy = box.Top + 6;
    for (int y = -6; y <= 6; ++y)
        for (int x = -6; x <= 6; ++x) {
            int d = x * x + y * y;
            if (d <= 42 && d >= 26)
                canvas->SetPixels(cx + x, cy + y, ColorToRGB(clWindowFrame));
            else if (d < 26)
                canvas->SetPixels(cx + x, cy + y, ColorToRGB(FState == cbChecked && d <= 6 ? clWindowText : clWindow));
        }
}

TClass TRadioButton::StaticClassType()
{
    static const TClassInfo info(
        "TRadioButton", "StdCtrls", TCustomCheckBox::StaticClassType(), FactoryOf<TRadioButton>(),
        TPublishedList()
            .Add(Property("Alignment", TAlignmentTypeInfo, &TRadioButton::Alignment, &TRadioButton::SetAlignment,
                          DefaultValue(taRightJustify)))
            .Inherited({"Caption"})
            .Add(Property("Checked", BooleanTypeInfo, &TRadioButton::Checked, &TRadioButton::SetChecked,
                          DefaultValue(0)))
            .Inherited({"Color", "Ctl3D", "DragCursor", "DragMode", "Enabled", "Font", "ParentColor", "ParentCtl3D",
                        "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop", "Visible",
                        "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit",
                        "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp"})
            .Default("TabStop", 1)
            .List());
    return &info;
}

// TCustomListBox ---------------------------------------------------------------------------------

TCustomListBox::~TCustomListBox() = default;

void TCustomListBox::ItemsChanged()
{
    FSelected.resize(size_t(FItems->Count()), false);
    if (FItemIndex >= FItems->Count())
        FItemIndex = -1;
    if (FTopIndex >= FItems->Count())
        FTopIndex = int16_t(std::max(0, FItems->Count() - 1));
    Invalidate();
}

void TCustomListBox::SetItemIndex(int16_t value)
{
    if (value < -1 || value >= FItems->Count())
        throw EListError("List index out of bounds (" + std::to_string(value) + ")");
    if (value == FItemIndex)
        return;
    FItemIndex = value;
    if (FMultiSelect && value >= 0)
        FSelected[size_t(value)] = true;
    if (value >= 0)
        ScrollIntoView(value);
    Invalidate();
}

void TCustomListBox::SetMultiSelect(bool value)
{
    if (value == FMultiSelect)
        return;
    FMultiSelect = value;
    std::fill(FSelected.begin(), FSelected.end(), false);
    Invalidate();
}

bool TCustomListBox::Selected(int index) const
{
    if (index < 0 || index >= FItems->Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return FMultiSelect ? bool(FSelected[size_t(index)]) : index == FItemIndex;
}

void TCustomListBox::SetSelected(int index, bool value)
{
    if (index < 0 || index >= FItems->Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    if (!FMultiSelect) {
        if (value)
            SetItemIndex(int16_t(index));
        else if (FItemIndex == index)
            SetItemIndex(-1);
        return;
    }
    FSelected[size_t(index)] = value;
    Invalidate();
}

int TCustomListBox::SelCount() const
{
    if (!FMultiSelect)
        return -1;
    return int(std::count(FSelected.begin(), FSelected.end(), true));
}

void TCustomListBox::SetItemHeight(int16_t value)
{
    if (value <= 0 || value == FItemHeight)
        return;
    FItemHeight = value;
    Invalidate();
}

TRect TCustomListBox::ItemArea() const
{
    TRect r = ClientRect();
    if (FBorderStyle == bsSingle)
        r = TRect{r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2};
    if (FItems->Count() > std::max(1, r.Height() / FItemHeight))
        r.Right -= 17; // the vertical scroll bar
    return r;
}

int TCustomListBox::VisibleItems() const { return std::max(1, ItemArea().Height() / FItemHeight); }

void TCustomListBox::SetTopIndex(int16_t value)
{
    int last = std::max(0, FItems->Count() - VisibleItems());
    value = int16_t(std::clamp<int>(value, 0, last));
    if (value == FTopIndex)
        return;
    FTopIndex = value;
    Invalidate();
}

void TCustomListBox::ScrollIntoView(int index)
{
    if (index < FTopIndex)
        SetTopIndex(int16_t(index));
    else if (index >= FTopIndex + VisibleItems())
        SetTopIndex(int16_t(index - VisibleItems() + 1));
}

TRect TCustomListBox::ItemRect(int index) const
{
    TRect area = ItemArea();
    int top = area.Top + (index - FTopIndex) * FItemHeight;
    return TRect{area.Left, top, area.Right, top + FItemHeight};
}

int TCustomListBox::ItemAtPos(TPoint point, bool existing) const
{
    TRect area = ItemArea();
    if (!area.Contains(point.X, point.Y))
        return -1;
    int index = FTopIndex + (point.Y - area.Top) / FItemHeight;
    if (index >= FItems->Count())
        return existing ? -1 : FItems->Count();
    return index;
}

void TCustomListBox::MouseDown(TMouseButton button, TShiftState shift, int16_t x, int16_t y)
{
    if (CanFocus() && !Focused())
        SetFocus();
    TRect area = ItemArea();
    TRect client = ClientRect();
    int maxTop = std::max(0, FItems->Count() - VisibleItems());
    TRect bar{area.Right, area.Top, client.Right - (FBorderStyle == bsSingle ? 2 : 0), area.Bottom};
    if (TScrollBarPart part = ScrollBarPartAt(bar, sbVertical, FTopIndex, maxTop, TPoint{x, y}); part != spNone) {
        SetTopIndex(int16_t(ScrollPosition(part, FTopIndex, maxTop, VisibleItems())));
    } else if (button == mbLeft) {
        int index = ItemAtPos(TPoint{x, y}, true);
        if (index >= 0) {
            if (FMultiSelect) {
                FSelected[size_t(index)] = !FSelected[size_t(index)];
                FItemIndex = int16_t(index);
                Invalidate();
            } else {
                SetItemIndex(int16_t(index));
            }
        }
    }
    TCustomControl::MouseDown(button, shift, x, y);
}

void TCustomListBox::KeyDown(uint16_t& key, TShiftState shift)
{
    int count = FItems->Count();
    if (count == 0)
        return;
    int index = FItemIndex;
    switch (key) {
    case VK_UP: index = std::max(0, index - 1); break;
    case VK_DOWN: index = std::min(count - 1, index + 1); break;
    case VK_HOME: index = 0; break;
    case VK_END: index = count - 1; break;
    case VK_PRIOR: index = std::max(0, index - VisibleItems()); break;
    case VK_NEXT: index = std::min(count - 1, index + VisibleItems()); break;
    case VK_SPACE:
        if (FMultiSelect && index >= 0) {
            SetSelected(index, !Selected(index));
            Click();
        }
        return;
    default: return;
    }
    if (index == FItemIndex)
        return;
    if (FMultiSelect) {
        FItemIndex = int16_t(index);
        ScrollIntoView(index);
        Invalidate();
    } else {
        SetItemIndex(int16_t(index));
    }
    Click();
}

bool TCustomListBox::DoMouseWheel(int16_t delta, TShiftState shift)
{
    SetTopIndex(int16_t(FTopIndex - delta * WheelLines / WHEEL_DELTA));
    return true;
}

void TCustomListBox::Loaded()
{
    TCustomControl::Loaded();
    ItemsChanged();
}

void TCustomListBox::Paint()
{
    TCanvas* canvas = Canvas();
    TRect inner = PaintSunkenFrame(canvas, ClientRect(), FBorderStyle);
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(inner);
    TRect area = ItemArea();
    canvas->SetClipRect(area);
    int th = canvas->TextHeight("0");
    bool enabled = IsEnabledChain(this);
    for (int i = FTopIndex; i < FItems->Count(); ++i) {
        TRect r = ItemRect(i);
        if (r.Top >= area.Bottom)
            break;
        bool selected = Selected(i);
        canvas->Brush()->SetColor(selected ? clHighlight : Color());
        canvas->FillRect(r);
        canvas->Font()->SetColor(!enabled ? clGrayText : selected ? clHighlightText : Font()->Color());
        canvas->TextOut(r.Left + 2, r.Top + (FItemHeight - th) / 2, FItems->Strings(i));
        if (i == FItemIndex && Focused())
            PaintFocusRect(canvas, r);
    }
    if (area.Right < inner.Right) {
        canvas->SetClipRect(inner);
        PaintScrollBar(canvas, TRect{area.Right, inner.Top, inner.Right, inner.Bottom}, sbVertical, FTopIndex,
                       std::max(0, FItems->Count() - VisibleItems()));
    }
}

TClass TListBox::StaticClassType()
{
    static const TClassInfo info(
        "TListBox", "StdCtrls", TCustomListBox::StaticClassType(), FactoryOf<TListBox>(),
        TPublishedList()
            .Inherited({"Align"})
            .Add(Property("BorderStyle", TBorderStyleTypeInfo, &TListBox::BorderStyle, &TListBox::SetBorderStyle,
                          DefaultValue(bsSingle)))
            .Inherited({"Color", "Ctl3D", "DragCursor", "DragMode", "Enabled", "Font"})
            .Add(Property("IntegralHeight", BooleanTypeInfo, &TListBox::IntegralHeight, &TListBox::SetIntegralHeight,
                          DefaultValue(0)))
            .Add(Property("ItemHeight", IntegerTypeInfo, &TListBox::ItemHeight, &TListBox::SetItemHeight))
            .Add(Property("Items", TStringsTypeInfo, &TListBox::Items, &TListBox::SetItems))
            .Add(Property("MultiSelect", BooleanTypeInfo, &TListBox::MultiSelect, &TListBox::SetMultiSelect,
                          DefaultValue(0)))
            .Inherited({"ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint"})
            .Add(Property("Sorted", BooleanTypeInfo, &TListBox::Sorted, &TListBox::SetSorted, DefaultValue(0)))
            .Inherited({"TabOrder", "TabStop", "Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver",
                        "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown",
                        "OnMouseMove", "OnMouseUp"})
            .Default("TabStop", 1).Default("ParentColor", 0)
            .List());
    return &info;
}
