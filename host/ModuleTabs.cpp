/*
 * Draws a row of tabs from a string list and turns a left press into a change of the active one.
 * The list and FTabIndex are the shared state, and a change to either asks for a repaint. Paint
 * and MouseDown both take their rectangles from TabRect, so a press lands on the tab that is seen
 * there. OnChange follows a press only: code that calls SetTabIndex itself gets no event.
 */
#include "host/ModuleTabs.h"

#include "platform/classes/ClassRegistry.h"
#include "platform/rtl/SysUtils.h"

namespace {

// Blank space on each side of a caption; TabRect adds it twice, Paint starts the text after it
// once.
constexpr int TextMargin = 10;

} // namespace

TModuleTabs::TModuleTabs(TComponent* AOwner) : TCustomControl(AOwner), FTabs(std::make_unique<TStringList>())
{
    SetBounds(0, 0, 200, 22);
    SetColor(clBtnFace);
    // Keeps the index within a list that shrinks: with tab 2 of three active, removing one makes
    // it 1, and clearing the list makes it -1. Tabs added to an empty list leave it at -1 until
    // SetTabIndex or a press.
    FTabs->OnChange = [this](TObject*) {
        if (FTabIndex >= FTabs->Count())
            FTabIndex = int16_t(FTabs->Count() - 1);
        Invalidate();
    };
}

TClass TModuleTabs::StaticClassType()
{
    static const TClassInfo info("TModuleTabs", "ModuleTabs", TCustomControl::StaticClassType(),
                                 FactoryOf<TModuleTabs>(),
                                 TPublishedList()
                                     .Inherited({"Align", "Color", "Font", "ParentColor", "ParentFont", "Visible"})
                                     .Add(EventProperty("OnChange", TNotifyEventTypeInfo, &TModuleTabs::OnChange))
                                     .Default("ParentColor", 0)
                                     .Default("Color", clBtnFace)
                                     .List());
    return &info;
}

void TModuleTabs::SetTabIndex(int16_t value)
{
    // -1 is accepted even when there are tabs, and then none is active.
    if (value < -1 || value >= FTabs->Count())
        throw EListError("List index out of bounds (" + std::to_string(value) + ")");
    if (value == FTabIndex)
        return;
    FTabIndex = value;
    Invalidate();
}

TRect TModuleTabs::TabRect(int index)
{
    if (index < 0 || index >= FTabs->Count())
        return {};
    // Widths depend on the font, so the canvas gets the control's before measuring.
    Canvas()->Font()->Assign(Font());
    int x = 2;
    // Needs no end condition, as the index was checked above. Captions 30 and 40 wide give tabs
    // from 2 to 52 and from 52 to 112.
    for (int i = 0;; ++i) {
        int width = Canvas()->TextWidth(FTabs->Strings(i)) + 2 * TextMargin;
        if (i == index)
            return TRect{x, 2, x + width, Height()};
        x += width;
    }
}

void TModuleTabs::MouseDown(TMouseButton button, TShiftState shift, int16_t x, int16_t y)
{
    TCustomControl::MouseDown(button, shift, x, y);
    if (button != mbLeft)
        return;
    for (int i = 0; i < FTabs->Count(); ++i)
        if (TabRect(i).Contains(x, y) && i != FTabIndex) {
            // Set before the event, so that the handler finds the new tab in TabIndex.
            SetTabIndex(int16_t(i));
            if (OnChange)
                OnChange(this);
            // The handler may have changed the list, so the loop does not go on after it.
            return;
        }
}

void TModuleTabs::Paint()
{
    TCanvas* canvas = Canvas();
    TRect r = ClientRect();
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(r);
    // This line parts the tabs from the page. Inactive tabs are filled to one pixel above it,
    // while the active one is painted over it.
    canvas->Pen()->SetColor(clBtnHighlight);
    canvas->MoveTo(0, r.Bottom - 1);
    canvas->LineTo(r.Right, r.Bottom - 1);
    canvas->Font()->Assign(Font());
    for (int i = 0; i < FTabs->Count(); ++i) {
        TRect tab = TabRect(i);
        bool active = i == FTabIndex;
        // The active tab stands up and is open to the page below it.
        if (!active)
            tab.Top += 2;
        canvas->Brush()->SetColor(active ? clBtnFace : clBtnShadow);
        canvas->FillRect(TRect{tab.Left, tab.Top, tab.Right, tab.Bottom - (active ? 0 : 1)});
        canvas->Pen()->SetColor(clBtnHighlight);
        canvas->MoveTo(tab.Left, tab.Bottom - 1);
        canvas->LineTo(tab.Left, tab.Top);
        canvas->LineTo(tab.Right - 1, tab.Top);
        canvas->Pen()->SetColor(clWindowFrame);
        canvas->LineTo(tab.Right - 1, tab.Bottom);
        canvas->Brush()->SetStyle(bsClear);
        // Centred in the tab's own height: in a control 22 high with text 14 high, the active
        // tab's text starts at 5, the others' at 6.
        canvas->TextOut(tab.Left + TextMargin, tab.Top + (tab.Height() - canvas->TextHeight("0")) / 2,
                        FTabs->Strings(i));
        // The next tab's FillRect needs a solid brush again.
        canvas->Brush()->SetStyle(bsSolid);
    }
}

namespace {

// The editor's stored form names the class.
const bool Registered = (RegisterClass(TModuleTabs::StaticClassType()), true);

} // namespace
