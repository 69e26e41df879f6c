/*
 * Builds modal message boxes at run time, without a stored form layout. Windows-style flags are
 * first translated into a dialog type and a button set; a builder then measures the wrapped text,
 * sizes the form around it and adds the icon, label and buttons. The caller that shows the form
 * also destroys it, and the modal result of the pressed button travels back as the answer.
 */
#include "platform/controls/Dialogs.h"

#include "platform/controls/StdCtrls.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The icon of a message form: the stop sign, question mark, exclamation or information.
class TMessageIcon : public TGraphicControl {
public:
    // The 32 by 32 size matches the fixed coordinates that Paint draws with.
    TMessageIcon(TComponent* owner, TMsgDlgType type) : TGraphicControl(owner), FType(type) { SetBounds(0, 0, 32, 32); }

protected:
    void Paint() override
    {
        TCanvas* canvas = Canvas();
        // Both tables are indexed by the numeric value of FType, so their entries must keep the
        // order of TMsgDlgType.
        static constexpr TColor colors[] = {clYellow, clRed, clWhite, clWhite, clBtnFace};
        static constexpr const char* marks[] = {"!", "X", "i", "?", ""};
        canvas->Pen()->SetColor(clBlack);
        canvas->Brush()->SetColor(colors[FType]);
        canvas->Rectangle(2, 2, 30, 30);
        canvas->Font()->SetColor(FType == mtError ? clWhite : clBlue);
        canvas->Font()->SetStyle({fsBold});
        // With a clear brush the text leaves the filled square behind it intact.
        canvas->Brush()->SetStyle(bsClear);
        std::string mark = marks[FType];
        // Centres the mark on (16, 16): one that is 10 pixels wide starts at x = 11.
        canvas->TextOut(16 - canvas->TextWidth(mark) / 2, 16 - canvas->TextHeight(mark) / 2, mark);
    }

private:
    TMsgDlgType FType;
};

struct TButtonKind {
    TMsgDlgBtn Button;
    const char* Caption;
    const char* Name;
    TModalResult Result;
};
// The order here is the order of the buttons from left to right, whatever order the caller's set
// was written in. CreateMessageDialog also picks OK by its index, 2, so moving rows changes that
// fallback.
constexpr TButtonKind ButtonKinds[] = {
    {mbYes, "&Yes", "Yes", mrYes},
    {mbNo, "&No", "No", mrNo},
    {mbOK, "OK", "OK", mrOk},
    {mbCancel, "Cancel", "Cancel", mrCancel},
    {mbHelp, "&Help", "Help", mrNone},
    {mbAbort, "&Abort", "Abort", mrAbort},
    {mbRetry, "&Retry", "Retry", mrRetry},
    {mbIgnore, "&Ignore", "Ignore", mrIgnore},
    {mbAll, "&All", "All", mrAll},
};

} // namespace

// The caller owns the returned form. Until the release at the end, the unique_ptr destroys the
// half-built form if a step throws.
TForm* CreateMessageDialog(TComponent* owner, const std::string& text, const std::string& caption, TMsgDlgType type,
                           TMsgDlgButtons buttons)
{
    auto form = std::make_unique<TForm>(owner);
    form->SetName("MessageDlg");
    form->SetBorderStyle(bsDialog);
    form->SetBorderIcons({biSystemMenu});
    form->SetPosition(poScreenCenter);
    form->Font()->SetName("Arial");
    form->Font()->SetHeight(-13);
    form->SetCaption(caption);

    // The text wraps at half the screen's width, as the class library's message boxes wrap.
    TBitmap measure;
    measure.SetWidth(1);
    measure.SetHeight(1);
    measure.Canvas()->Font()->Assign(form->Font());
    const std::vector<std::string> lines = WrapText(measure.Canvas(), text, Screen->Width() / 2, false);
    int textWidth = 0;
    for (const std::string& line : lines)
        textWidth = std::max(textWidth, measure.Canvas()->TextWidth(line));
    const int lineHeight = measure.Canvas()->TextHeight("0");
    const int textHeight = lineHeight * int(lines.size());

    int left = 16;
    if (type != mtCustom) {
        auto* icon = new TMessageIcon(form.get(), type);
        icon->SetName("Image");
        icon->SetBounds(16, 16, 32, 32);
        icon->SetParent(form.get());
        left = 64;
    }
    auto* label = new TLabel(form.get());
    label->SetName("Message");
    label->SetShowAccelChar(false);
    label->SetWordWrap(true);
    label->SetCaption(text);
    // Text shorter than the icon is centred beside it: a height of 16 gives a top of 16 + (32 -
    // 16) / 2 = 24. Taller text starts at 16.
    label->SetBounds(int16_t(left), int16_t(16 + std::max(0, (32 - textHeight) / 2)), int16_t(textWidth + 1),
                     int16_t(textHeight));
    label->SetParent(form.get());

    std::vector<const TButtonKind*> kinds;
    for (const TButtonKind& kind : ButtonKinds)
        if (buttons.Contains(kind.Button))
            kinds.push_back(&kind);
    if (kinds.empty())
        kinds.push_back(&ButtonKinds[2]);
    constexpr int buttonWidth = 75, buttonHeight = 25, gap = 8;
    int rowWidth = int(kinds.size()) * buttonWidth + (int(kinds.size()) - 1) * gap;
    // The wider of text and button row decides. Two buttons take 75 + 8 + 75 = 158, so with an
    // icon and text 100 wide this is max(180, 190) = 190, and the row starts at x = 16.
    int clientWidth = std::max(left + textWidth + 16, rowWidth + 32);
    int top = 16 + std::max(32, textHeight) + 16;
    int x = (clientWidth - rowWidth) / 2;
    bool first = true;
    for (const TButtonKind* kind : kinds) {
        auto* button = new TButton(form.get());
        button->SetName(kind->Name);
        button->SetCaption(kind->Caption);
        button->SetModalResult(kind->Result);
        button->SetBounds(int16_t(x), int16_t(top), buttonWidth, buttonHeight);
        button->SetDefault(first);
        // Cancel takes the cancel role if present, otherwise No does. A lone button is both
        // default and cancel, whatever its result.
        button->SetCancel(kind->Result == mrCancel || (kind->Result == mrNo && !buttons.Contains(mbCancel)) ||
                          kinds.size() == 1);
        button->SetParent(form.get());
        first = false;
        x += buttonWidth + gap;
    }
    form->SetClientWidth(int16_t(clientWidth));
    form->SetClientHeight(int16_t(top + buttonHeight + 12));
    return form.release();
}

TModalResult MessageDlg(TComponent* owner, const std::string& text, const std::string& caption, TMsgDlgType type,
                        TMsgDlgButtons buttons)
{
    std::unique_ptr<TForm> form(CreateMessageDialog(owner, text, caption, type, buttons));
    return form->ShowModal();
}

// The icon and button bits are decoded separately: MB_YESNO | MB_ICONQUESTION gives mtConfirmation
// with Yes and No. Without a recognised icon bit the type stays mtCustom, which shows no icon.
int16_t ShowMessageBox(TComponent* owner, const std::string& text, const std::string& caption, uint16_t flags)
{
    TMsgDlgType type = mtCustom;
    switch (flags & MB_ICONMASK) {
    case MB_ICONSTOP: type = mtError; break;
    case MB_ICONQUESTION: type = mtConfirmation; break;
    case MB_ICONEXCLAMATION: type = mtWarning; break;
    case MB_ICONINFORMATION: type = mtInformation; break;
    }
    TMsgDlgButtons buttons;
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL: buttons = {mbOK, mbCancel}; break;
    case MB_ABORTRETRYIGNORE: buttons = {mbAbort, mbRetry, mbIgnore}; break;
    case MB_YESNOCANCEL: buttons = {mbYes, mbNo, mbCancel}; break;
    case MB_YESNO: buttons = {mbYes, mbNo}; break;
    case MB_RETRYCANCEL: buttons = {mbRetry, mbCancel}; break;
    // Covers MB_OK and any button value not listed above.
    default: buttons = {mbOK}; break;
    }
    // Modal results and the IDs of the pressed buttons are the same numbers.
    return MessageDlg(owner, text, caption, type, buttons);
}
