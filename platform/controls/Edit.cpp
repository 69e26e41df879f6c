// The single-line edit: its text, selection and caret, the keys and clicks that change them,
// and its painting.
#include "platform/controls/StdCtrls.h"

#include "platform/win/VirtualKeys.h"

#include <algorithm>

// Keeps a line of text together with its selection, edits it and draws the part that fits. The
// selection is FSelStart plus FSelLength, and the caret sits at its end. Typing, Backspace and
// Delete go through SetSelText, which replaces the selection within the length limit; TextChanged
// fits the selection to changed text and raises OnChange. FScroll, the index of the first
// character shown, is adjusted while painting and read by PositionAt to turn a click into a
// position.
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
    // The start is fitted before the length, whose limit depends on it: with start 6 and length 3,
    // a text cut to 4 characters gives start 4 and length 0. Change comes last, so an OnChange
    // handler finds a selection that lies within the text.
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

// Drops the selection as well as moving the caret, so a caller that wants a range sets the start
// first and the length second.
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

// Relies on FSelStart being no greater than the text's size; substr throws std::out_of_range
// beyond that.
std::string TCustomEdit::SelText() const { return Text().substr(size_t(FSelStart), size_t(FSelLength)); }

void TCustomEdit::SetSelText(const std::string& text)
{
    std::string t = Text();
    std::string insert = text;
    // A FMaxLength of 0 or less means no limit of its own, and 255 applies.
    size_t limit = FMaxLength > 0 ? size_t(FMaxLength) : 255;
    // What stays after the selection is taken out decides the room for the new text. With
    // "abcdef", start 2, length 3 and "XY" inserted, 3 characters stay and the result is "abXYf"
    // with the caret at 4. A limit of 4 cuts the insert to "X". Text already over the limit can
    // still be shortened, as the insert then becomes empty.
    size_t kept = t.size() - size_t(FSelLength);
    if (kept + insert.size() > limit)
        insert.resize(limit > kept ? limit - kept : 0);
    t.replace(size_t(FSelStart), size_t(FSelLength), insert);
    int16_t caret = int16_t(FSelStart + insert.size());
    FSelLength = 0;
    // The caret is moved before SetText, so code that runs on the change already sees it behind
    // the inserted text.
    FSelStart = caret;
    SetText(t);
    // The text is read back, not assumed to equal t, so the caret stays inside whatever SetText
    // left.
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
            // The smaller position becomes the start and the distance the length, so the length
            // cannot go negative: start 2 with a target of 5 gives length 3.
            FSelStart = std::min(anchor, to);
            FSelLength = int16_t(std::abs(to - anchor));
        } else {
            FSelStart = to;
            FSelLength = 0;
        }
        Invalidate();
    };
    switch (key) {
    // Without Shift, an existing selection collapses to its near end instead of moving the caret
    // on: for start 2 and length 3, Left goes to 2 and Right to 5.
    case VK_LEFT: moveTo(FSelLength && !shift.Contains(ssShift) ? FSelStart : int16_t(caret - 1)); break;
    case VK_RIGHT: moveTo(FSelLength && !shift.Contains(ssShift) ? caret : int16_t(caret + 1)); break;
    case VK_HOME: moveTo(0); break;
    case VK_END: moveTo(length); break;
    case VK_BACK:
        if (FReadOnly)
            break;
        // With nothing selected, the character before the caret is selected first, so that the
        // same SetSelText call deletes either a selection or one character.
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

// The cast to uint8_t matters where char is signed: letters from 128 up would be negative and be
// dropped as control characters.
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

// The boundary is the middle of a character, so a click goes to its nearer side. With 8-pixel
// characters and no scroll the first spans 3 to 11: x = 6 answers 0, x = 7 answers 1. Past the
// last character the answer is the text's length.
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
        // PositionAt measures with the canvas's font, so the canvas must carry the edit's font
        // before the click is placed.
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
    // FScroll is at most caret here, so the measured length is not negative. It advances until the
    // text up to the caret fits: with 8-pixel characters, a width of 100 and the caret at 20, 96
    // pixels hold 12 characters and FScroll ends at 8.
    while (FScroll < caret && canvas->TextWidth(t.substr(size_t(FScroll), size_t(caret - FScroll))) > inner.Width() - 4)
        ++FScroll;
    std::string shown = t.substr(std::min(size_t(FScroll), t.size()));
    int x = inner.Left + 1, y = inner.Top + std::max(0, (inner.Height() - canvas->TextHeight("0")) / 2);
    canvas->Font()->SetColor(enabled ? Font()->Color() : clGrayText);
    canvas->TextOut(x, y, shown);
    bool focused = Focused();
    if (focused && FSelLength > 0) {
        // Positions are now relative to shown. A selection that starts left of the view is cut at
        // its edge: start 2, length 8 and FScroll 5 give from 0 and 5 highlighted characters.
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
    // The defaults here have to agree with the object's initial state, such as TabStop, which the
    // constructor turns on. Inherited takes names as strings, which the compiler does not check
    // against the ancestor's properties.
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
            .Default("TabStop", 1)
            .Default("ParentColor", 0)
            .List());
    return &info;
}
