/*
 * Edits several lines of text held in a string list, with a caret, optional word wrap and scroll
 * bars. Keys and presses change the caret or the lines; a change to the lines comes back through
 * LinesChanged, which mends the caret, copies the lines to the window text and asks for a repaint.
 * Rows turns lines into display rows, and scrolling, hit tests and painting all work on its
 * result, so they must pass it the same width. The caret is kept as a line and a column, while the
 * top row counts display rows.
 */
#include "platform/controls/StdCtrls.h"

#include "platform/controls/ScrollBars.h"
#include "platform/win/VirtualKeys.h"

#include <algorithm>

TCustomMemo::TCustomMemo(TComponent* AOwner)
    : TCustomEdit(AOwner), FLines(std::make_unique<TStringList>()), FScrollBars(ssNone)
{
    // A memo's height is free, unlike that of the single-line edit it derives from.
    SetControlStyle(ControlStyle() - TControlStyle{csFixedHeight});
    SetBounds(0, 0, 185, 89);
    SetAutoSelect(false);
    FLines->OnChange = [this](TObject*) { LinesChanged(); };
}

// The lines are destroyed after this body, and must not report to a memo that is being torn down.
TCustomMemo::~TCustomMemo() { FLines->OnChange = nullptr; }

TClass TCustomMemo::StaticClassType()
{
    static const TClassInfo info("TCustomMemo", "StdCtrls", TCustomEdit::StaticClassType(), FactoryOf<TCustomMemo>(),
                                 {});
    return &info;
}

TClass TMemo::StaticClassType()
{
    static const TClassInfo info(
        "TMemo", "StdCtrls", TCustomMemo::StaticClassType(), FactoryOf<TMemo>(),
        TPublishedList()
            .Inherited({"Align"})
            .Add(Property("Alignment", TAlignmentTypeInfo, &TMemo::Alignment, &TMemo::SetAlignment,
                          DefaultValue(taLeftJustify)))
            .Add(Property("BorderStyle", TBorderStyleTypeInfo, &TMemo::BorderStyle, &TMemo::SetBorderStyle,
                          DefaultValue(bsSingle)))
            .Inherited({"Color", "Ctl3D", "DragCursor", "DragMode", "Enabled", "Font"})
            .Add(Property("Lines", TStringsTypeInfo, &TMemo::Lines, &TMemo::SetLines))
            .Add(Property("MaxLength", IntegerTypeInfo, &TMemo::MaxLength, &TMemo::SetMaxLength, DefaultValue(0)))
            .Inherited({"ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu"})
            .Add(Property("ReadOnly", BooleanTypeInfo, &TMemo::ReadOnly, &TMemo::SetReadOnly, DefaultValue(0)))
            .Add(Property("ScrollBars", TScrollStyleTypeInfo, &TMemo::ScrollBars, &TMemo::SetScrollBars,
                          DefaultValue(ssNone)))
            .Inherited({"ShowHint", "TabOrder", "TabStop", "Visible"})
            .Add(Property("WantTabs", BooleanTypeInfo, &TMemo::WantTabs, &TMemo::SetWantTabs, DefaultValue(0)))
            .Add(Property("WordWrap", BooleanTypeInfo, &TMemo::WordWrap, &TMemo::SetWordWrap, DefaultValue(1)))
            .Add(EventProperty("OnChange", TNotifyEventTypeInfo, &TMemo::OnChange))
            .Inherited({"OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit",
                        "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp"})
            .Default("TabStop", 1)
            .Default("ParentColor", 0)
            .List());
    return &info;
}

TStrings* TCustomMemo::Lines() const { return FLines.get(); }

void TCustomMemo::SetScrollBars(TScrollStyle value)
{
    if (value == FScrollBars)
        return;
    FScrollBars = value;
    Invalidate();
}

void TCustomMemo::SetWordWrap(bool value)
{
    if (value == FWordWrap)
        return;
    FWordWrap = value;
    // Wrapped text is not scrolled sideways, so an old offset must not linger.
    FLeftPixel = 0;
    Invalidate();
}

void TCustomMemo::SetAlignment(TAlignment value)
{
    if (value == FAlignment)
        return;
    FAlignment = value;
    Invalidate();
}

// The window text of a memo is its lines (as far as a short string holds them).
void TCustomMemo::TextChanged()
{
    // Text and lines mirror each other, and setting one reports back to the other. The flag,
    // shared with LinesChanged, stops the echo whichever side began.
    if (FUpdatingText)
        return;
    FUpdatingText = true;
    FLines->SetText(Text());
    FUpdatingText = false;
}

void TCustomMemo::LinesChanged()
{
    // The lines may have changed from outside, so the caret is brought back onto existing text
    // before anything reads it; without lines it rests at 0, 0.
    FCaretLine = std::clamp(FCaretLine, 0, std::max(0, FLines->Count() - 1));
    int length = FLines->Count() ? int(FLines->Strings(FCaretLine).size()) : 0;
    FCaretColumn = std::clamp(FCaretColumn, 0, length);
    if (!FUpdatingText) {
        FUpdatingText = true;
        std::string text = FLines->Text();
        // The window text drops the last line break, as the edit control shows it.
        if (text.size() >= 2)
            text.resize(text.size() - 2);
        SetText(text);
        FUpdatingText = false;
    }
    // Runs for changes made through either side, so assigning the text also marks the memo as
    // modified.
    SetModified(true);
    Invalidate();
    Change();
}

// The room for text inside the border and the bars. A bar takes its strip whenever the setting
// asks for it, even if the text fits.
TRect TCustomMemo::TextArea() const
{
    TRect r = ClientRect();
    if (BorderStyle() == bsSingle)
        r = TRect{r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2};
    if (ShowsVertBar())
        r.Right -= ScrollBarSize;
    if (ShowsHorzBar())
        r.Bottom -= ScrollBarSize;
    return r;
}

bool TCustomMemo::ShowsVertBar() const { return FScrollBars == ssVertical || FScrollBars == ssBoth; }
bool TCustomMemo::ShowsHorzBar() const { return !FWordWrap && (FScrollBars == ssHorizontal || FScrollBars == ssBoth); }

// Display rows: each line, or with word wrap its pieces that fit the width, broken after blanks.
std::vector<TCustomMemo::TRow> TCustomMemo::Rows(int width)
{
    std::vector<TRow> rows;
    TCanvas* canvas = Canvas();
    // The canvas must measure with the memo's font, or the breaks would not match the painted
    // text.
    canvas->Font()->Assign(Font());
    for (int line = 0; line < FLines->Count(); ++line) {
        std::string text = FLines->Strings(line);
        int start = 0;
        while (FWordWrap && start < int(text.size()) && canvas->TextWidth(text.substr(size_t(start))) > width) {
            // A row takes at least one character even if that is too wide, which keeps the loop
            // from standing still in a very narrow memo.
            int fit = start + 1;
            while (fit < int(text.size()) &&
                   canvas->TextWidth(text.substr(size_t(start), size_t(fit + 1 - start))) <= width)
                ++fit;
            // Without a blank in the piece the word itself is broken where the width ends.
            int cut = fit;
            // Looks back for the last blank that fits and leaves it on the upper row. If 9
            // characters of "one two three" fit, the cut falls after the second blank, at 8, and
            // the next row starts with "three".
            for (int k = fit; k > start; --k)
                if (text[size_t(k - 1)] == ' ') {
                    cut = k;
                    break;
                }
            rows.push_back({line, start, cut - start});
            start = cut;
        }
        // The rest of the line, or all of it when it fits. An empty line still gets a row, of
        // length 0.
        rows.push_back({line, start, int(text.size()) - start});
    }
    // At least one row comes back even without lines, so callers may index the result and subtract
    // one from its size.
    if (rows.empty())
        rows.push_back({0, 0, 0});
    return rows;
}

int TCustomMemo::RowOfCaret(const std::vector<TRow>& rows) const
{
    for (size_t i = 0; i < rows.size(); ++i) {
        const TRow& r = rows[i];
        // A column at a wrap point belongs to the row that starts there; only the last row of a
        // line also takes the caret behind its end. With rows 0 to 8 and 8 to 13, column 8 is on
        // the second row and so is 13.
        bool last = i + 1 == rows.size() || rows[i + 1].Line != r.Line;
        if (r.Line == FCaretLine && FCaretColumn >= r.Start && (FCaretColumn < r.Start + r.Length || last))
            return int(i);
    }
    return 0;
}

int TCustomMemo::VisibleRows() const
{
    // The text height is a divisor, so it is held at 1 or more.
    int height = std::max(1, Canvas()->TextHeight("0"));
    return std::max(1, TextArea().Height() / height);
}

void TCustomMemo::SetTopRow(int value)
{
    // The rows are laid out afresh, because the highest top row depends on how the text wraps now.
    int rows = int(Rows(TextArea().Width() - 2).size());
    value = std::clamp(value, 0, std::max(0, rows - VisibleRows()));
    if (value == FTopRow)
        return;
    FTopRow = value;
    Invalidate();
}

// Scrolls as little as brings the caret into view, first by rows and then, without word wrap, by
// pixels.
void TCustomMemo::KeepCaretInView()
{
    auto rows = Rows(TextArea().Width() - 2);
    int row = RowOfCaret(rows);
    if (row < FTopRow)
        FTopRow = row;
    else if (row >= FTopRow + VisibleRows())
        FTopRow = row - VisibleRows() + 1;
    if (!FWordWrap) {
        const TRow& r = rows[size_t(row)];
        std::string text = FLines->Count() ? FLines->Strings(r.Line) : std::string();
        // The caret's distance from the start of its line. With 100 pixels of room and no offset,
        // a caret at 130 moves the offset to 30.
        int x = Canvas()->TextWidth(text.substr(0, size_t(FCaretColumn)));
        int width = TextArea().Width() - 4;
        if (x < FLeftPixel)
            FLeftPixel = x;
        else if (x > FLeftPixel + width)
            FLeftPixel = x - width;
    }
    Invalidate();
}

void TCustomMemo::SetCaret(int line, int column)
{
    // Callers may pass a line or column out of range: Up on the first line asks for -1 and stays
    // at 0. The column is cut to the new line's length, so passing through a short line loses the
    // old column.
    line = std::clamp(line, 0, std::max(0, FLines->Count() - 1));
    int length = FLines->Count() ? int(FLines->Strings(line).size()) : 0;
    FCaretLine = line;
    FCaretColumn = std::clamp(column, 0, length);
    KeepCaretInView();
}

void TCustomMemo::Insert(const std::string& text)
{
    if (ReadOnly())
        return;
    // The last line break does not count, as it is not in the window text: "ab" is stored as 4
    // characters, and one more makes 3. An insertion that goes over the limit is refused whole.
    if (MaxLength() > 0 && int(FLines->Text().size()) - 2 + int(text.size()) > MaxLength())
        return;
    // Typing needs a line to go into.
    if (FLines->Count() == 0)
        FLines->Add("");
    std::string line = FLines->Strings(FCaretLine);
    // The steps are bundled, so that LinesChanged sees the finished lines with the caret already
    // moved. Reported halfway, it could clamp the caret against lines that are not complete.
    FLines->BeginUpdate();
    if (text == "\r\n") {
        FLines->SetStrings(FCaretLine, line.substr(0, size_t(FCaretColumn)));
        FLines->Insert(FCaretLine + 1, line.substr(size_t(FCaretColumn)));
        ++FCaretLine;
        FCaretColumn = 0;
    } else {
        line.insert(size_t(FCaretColumn), text);
        // A line holds at most 255 characters and the caret stops with it: 10 characters typed at
        // the end of a line of 250 leave 255, with the caret at 255.
        FLines->SetStrings(FCaretLine, line.substr(0, 255));
        FCaretColumn = std::min<int>(FCaretColumn + int(text.size()), 255);
    }
    FLines->EndUpdate();
    KeepCaretInView();
}

bool TCustomMemo::WantsKey(uint16_t key) const
{
    // A read-only memo would type nothing: Enter and Tab stay the form's.
    if (ReadOnly())
        return false;
    return (key == VK_RETURN && FWantReturns) || (key == VK_TAB && FWantTabs);
}

void TCustomMemo::KeyDown(uint16_t& key, TShiftState shift)
{
    int count = std::max(1, FLines->Count());
    auto lineLength = [&](int line) { return FLines->Count() ? int(FLines->Strings(line).size()) : 0; };
    bool ctrl = shift.Contains(ssCtrl);
    switch (key) {
    case VK_LEFT:
        // At the start of a line Left goes to the end of the one before, and Right at the end goes
        // to the start of the next.
        if (FCaretColumn > 0)
            SetCaret(FCaretLine, FCaretColumn - 1);
        else if (FCaretLine > 0)
            SetCaret(FCaretLine - 1, lineLength(FCaretLine - 1));
        break;
    case VK_RIGHT:
        if (FCaretColumn < lineLength(FCaretLine))
            SetCaret(FCaretLine, FCaretColumn + 1);
        else if (FCaretLine + 1 < count)
            SetCaret(FCaretLine + 1, 0);
        break;
    // Up, Down and the page keys step through lines, not through the display rows of a wrapped
    // line; SetCaret limits them at both ends.
    case VK_UP: SetCaret(FCaretLine - 1, FCaretColumn); break;
    case VK_DOWN: SetCaret(FCaretLine + 1, FCaretColumn); break;
    case VK_PRIOR: SetCaret(FCaretLine - VisibleRows(), FCaretColumn); break;
    case VK_NEXT: SetCaret(FCaretLine + VisibleRows(), FCaretColumn); break;
    case VK_HOME: SetCaret(ctrl ? 0 : FCaretLine, 0); break;
    case VK_END: SetCaret(ctrl ? count - 1 : FCaretLine, ctrl ? lineLength(count - 1) : lineLength(FCaretLine)); break;
    case VK_BACK:
    case VK_DELETE: {
        if (ReadOnly() || FLines->Count() == 0)
            break;
        // Backspace is Left followed by Delete. In "abc" at column 2 the caret goes to 1 and "b"
        // is erased; at a line start it goes to the end of the line above, and the two lines join.
        // At the very start it must stop, or it would delete forwards.
        if (key == VK_BACK) {
            if (FCaretColumn == 0 && FCaretLine == 0)
                break;
            // KeyDown takes its key by reference, so the Left key needs a variable of its own.
            uint16_t left = VK_LEFT;
            KeyDown(left, {});
        }
        std::string line = FLines->Strings(FCaretLine);
        if (FCaretColumn < int(line.size())) {
            line.erase(size_t(FCaretColumn), 1);
            FLines->SetStrings(FCaretLine, line);
        } else if (FCaretLine + 1 < FLines->Count()) {
            // Bundled so that the joined line and the removal of the next one are reported as one
            // change.
            FLines->BeginUpdate();
            FLines->SetStrings(FCaretLine, (line + FLines->Strings(FCaretLine + 1)).substr(0, 255));
            FLines->Delete(FCaretLine + 1);
            FLines->EndUpdate();
        }
        KeepCaretInView();
        break;
    }
    // Return is handled here, and KeyPress drops its character because it lies below 32, so a line
    // is not broken twice.
    case VK_RETURN:
        if (FWantReturns)
            Insert("\r\n");
        break;
    default: break;
    }
}

void TCustomMemo::KeyPress(char& key)
{
    if (key == '\t' && FWantTabs)
        Insert("\t");
    else if (uint8_t(key) >= 32)
        Insert(std::string(1, key));
}

void TCustomMemo::MouseDown(TMouseButton button, TShiftState shift, int16_t x, int16_t y)
{
    if (CanFocus() && !Focused())
        SetFocus();
    TRect area = TextArea();
    TRect client = ClientRect();
    int inset = BorderStyle() == bsSingle ? 2 : 0;
    auto rows = Rows(area.Width() - 2);
    int maxTop = std::max(0, int(rows.size()) - VisibleRows());
    TPoint p{x, y};
    // A press on a bar ends here: it neither moves the caret nor reaches the inherited handler.
    if (ShowsVertBar()) {
        TRect bar{area.Right, area.Top, client.Right - inset, area.Bottom};
        if (TScrollBarPart part = ScrollBarPartAt(bar, sbVertical, FTopRow, maxTop, p); part != spNone) {
            SetTopRow(ScrollPosition(part, FTopRow, maxTop, VisibleRows()));
            return;
        }
    }
    if (ShowsHorzBar()) {
        TRect bar{area.Left, area.Bottom, area.Right, client.Bottom - inset};
        int widest = 0;
        for (int i = 0; i < FLines->Count(); ++i)
            widest = std::max(widest, Canvas()->TextWidth(FLines->Strings(i)));
        int maxLeft = std::max(0, widest - area.Width() + 4);
        if (TScrollBarPart part = ScrollBarPartAt(bar, sbHorizontal, FLeftPixel, maxLeft, p); part != spNone) {
            // Sideways scrolling works in steps of 8 pixels. The added step lets the end be
            // reached: a range of 100 gives 13 steps, which is 104 pixels, and the next line cuts
            // that back to 100.
            FLeftPixel = ScrollPosition(part, FLeftPixel / 8, maxLeft / 8 + 1, area.Width() / 8) * 8;
            FLeftPixel = std::min(FLeftPixel, maxLeft);
            Invalidate();
            return;
        }
    }
    if (button == mbLeft && area.Contains(x, y)) {
        int height = std::max(1, Canvas()->TextHeight("0"));
        // A press below the text counts for the last row.
        size_t index = std::min(rows.size() - 1, size_t(FTopRow + (y - area.Top) / height));
        const TRow& r = rows[index];
        std::string text = FLines->Count() ? FLines->Strings(r.Line) : std::string();
        int column = r.Start, left = area.Left + 1 - (FWordWrap ? 0 : FLeftPixel);
        for (; column < r.Start + r.Length; ++column) {
            int w = Canvas()->TextWidth(text.substr(size_t(column), 1));
            // The caret goes before a character when the press is left of its middle: one 8 wide
            // starting at 10 is passed from 14 on.
            if (x < left + w / 2)
                break;
            left += w;
        }
        SetCaret(r.Line, column);
    }
    TCustomControl::MouseDown(button, shift, x, y);
}

bool TCustomMemo::DoMouseWheel(int16_t delta, TShiftState shift)
{
    SetTopRow(FTopRow - delta * WheelLines / WHEEL_DELTA);
    return true;
}

// Names TCustomControl directly, so an entry action of TCustomEdit does not run for a memo.
void TCustomMemo::DoEnter() { TCustomControl::DoEnter(); }

void TCustomMemo::Paint()
{
    TCanvas* canvas = Canvas();
    TRect inner = PaintSunkenFrame(canvas, ClientRect(), BorderStyle());
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(inner);
    TRect area = TextArea();
    auto rows = Rows(area.Width() - 2);
    int height = std::max(1, canvas->TextHeight("0"));
    int maxTop = std::max(0, int(rows.size()) - VisibleRows());
    // Deleting lines or widening the memo can leave the top row too far down; it is corrected
    // here, before it is used.
    FTopRow = std::min(FTopRow, maxTop);
    canvas->SetClipRect(area);
    canvas->Font()->SetColor(IsEnabledChain(this) ? Font()->Color() : clGrayText);
    canvas->Brush()->SetStyle(bsClear);
    int caretRow = RowOfCaret(rows);
    int left = area.Left + 1 - (FWordWrap ? 0 : FLeftPixel);
    for (int i = FTopRow; i < int(rows.size()); ++i) {
        int y = area.Top + (i - FTopRow) * height;
        if (y >= area.Bottom)
            break;
        const TRow& r = rows[size_t(i)];
        std::string text = FLines->Count() ? FLines->Strings(r.Line).substr(size_t(r.Start), size_t(r.Length)) : "";
        int w = canvas->TextWidth(text);
        int x = FAlignment == taLeftJustify    ? left
                : FAlignment == taRightJustify ? area.Right - 2 - w
                                               : (area.Left + area.Right - w) / 2;
        canvas->TextOut(x, y, text);
        if (i == caretRow && Focused()) {
            // The caret's place within its row, measured from the text before it; the row's start
            // is taken off because the column counts from the start of the line.
            int cx = x + canvas->TextWidth(text.substr(0, size_t(std::max(0, FCaretColumn - r.Start))));
            canvas->Pen()->SetColor(clWindowText);
            canvas->MoveTo(cx, y);
            canvas->LineTo(cx, y + height);
        }
    }
    canvas->Brush()->SetStyle(bsSolid);
    // The text clip leaves out the bars, so it is widened before they are drawn.
    canvas->SetClipRect(inner);
    if (ShowsVertBar())
        PaintScrollBar(canvas, TRect{area.Right, area.Top, inner.Right, area.Bottom}, sbVertical, FTopRow, maxTop);
    if (ShowsHorzBar()) {
        // The same range as in MouseDown, so that the painted thumb and the hit test agree.
        int widest = 0;
        for (int i = 0; i < FLines->Count(); ++i)
            widest = std::max(widest, canvas->TextWidth(FLines->Strings(i)));
        PaintScrollBar(canvas, TRect{area.Left, area.Bottom, area.Right, inner.Bottom}, sbHorizontal, FLeftPixel,
                       std::max(0, widest - area.Width() + 4));
    }
    // Neither bar covers the corner where both meet.
    if (ShowsVertBar() && ShowsHorzBar()) {
        canvas->Brush()->SetColor(clBtnFace);
        canvas->FillRect(TRect{area.Right, area.Bottom, inner.Right, inner.Bottom});
    }
}
