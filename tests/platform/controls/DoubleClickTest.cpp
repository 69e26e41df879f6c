/*
 * Checks when two mouse presses count as a double click. Press posts a button down and its release
 * at a screen position and lets the application process them, so the input takes the way through
 * the queue; the handlers add a word to Events. The tests compare the whole log, which makes the
 * order and the absence of further events part of the check.
 */
#include "platform/controls/Buttons.h"
#include "platform/controls/ExtCtrls.h"
#include "platform/controls/Forms.h"
#include "platform/controls/StdCtrls.h"
#include "platform/module/Module.h"

#include <gtest/gtest.h>

namespace {

class DoubleClicks : public ::testing::Test {
public:
    DoubleClicks()
    {
        Form.SetBounds(0, 0, 200, 100);
        Panel = new TPanel(&Form);
        Panel->SetBounds(0, 0, 100, 60);
        Panel->SetParent(&Form);
        Panel->OnDblClick = [this](TObject*) { Events.push_back("panel dblclick"); };
        Panel->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState s, int16_t, int16_t) {
            Events.push_back(std::string(b == mbRight ? "panel right" : "panel down") +
                             (s.Contains(ssDouble) ? " double" : ""));
        };
        Speed = new TSpeedButton(&Form);
        Speed->SetBounds(110, 10, 25, 25);
        Speed->SetParent(&Form);
        // Without this style the second press of a pair arrives as an ordinary press, which the
        // speed button test relies on.
        Speed->SetControlStyle(Speed->ControlStyle() - TControlStyle{csDoubleClicks});
        Speed->OnClick = [this](TObject*) { Events.push_back("speed click"); };
        Speed->OnDblClick = [this](TObject*) { Events.push_back("speed dblclick"); };
        Form.Show();
    }
    // The time is not tied to the form, so a test that set it to 0 would otherwise spoil the ones
    // after it.
    ~DoubleClicks() override { SetDoubleClickTime(500); }
    void Press(TControl* control, int x, int y, uint16_t down = WM_LBUTTONDOWN)
    {
        TPoint p = control->ClientToScreen(Point(x, y));
        PostMouseInput(down, p, down == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON);
        // The release message is numbered one above its press, for the left button and the right
        // one alike.
        PostMouseInput(uint16_t(down + 1), p, 0);
        Application->ProcessMessages();
    }
    TForm Form{nullptr};
    TPanel* Panel;
    TSpeedButton* Speed;
    std::vector<std::string> Events;
};

TEST_F(DoubleClicks, TwoPressesCloseInTimeAndPlaceAreADoubleClickAndAThirdStartsAgain)
{
    Press(Panel, 10, 10);
    Press(Panel, 11, 11);
    Press(Panel, 11, 11);
    Press(Panel, 10, 10, WM_RBUTTONDOWN);
    Press(Panel, 10, 10, WM_RBUTTONDOWN);
    // The second press logs the double click first and then its mouse down with ssDouble. The
    // third does not pair with the second, and the right button sets ssDouble without calling
    // OnDblClick.
    EXPECT_EQ(Events, (std::vector<std::string>{"panel down", "panel dblclick", "panel down double", "panel down",
                                                "panel right", "panel right double"}));
}

TEST_F(DoubleClicks, FarApartOrTooLateThePressesStaySingle)
{
    Press(Panel, 10, 10);
    Press(Panel, 30, 10);
    // With no time allowed, even a press in the same place stays single.
    SetDoubleClickTime(0);
    Press(Panel, 30, 10);
    EXPECT_EQ(Events, (std::vector<std::string>{"panel down", "panel down", "panel down"}));
}

TEST_F(DoubleClicks, AControlWithoutDoubleClicksTakesTheSecondPressAsAPress)
{
    Press(Speed, 5, 5);
    Press(Speed, 5, 5);
    auto* button = new TButton(&Form);
    button->SetBounds(110, 50, 60, 25);
    button->SetParent(&Form);
    button->OnClick = [this](TObject*) { Events.push_back("button click"); };
    Press(button, 5, 5);
    Press(button, 5, 5);
    EXPECT_EQ(Events, (std::vector<std::string>{"speed click", "speed click", "button click", "button click"}));
}

TEST_F(DoubleClicks, AListBoxsSecondPressOnAnotherItemSelectsItAndTellsOnClick)
{
    auto* list = new TListBox(&Form);
    list->SetBounds(140, 40, 50, 36);
    list->SetParent(&Form);
    for (const char* item : {"A", "B", "C", "D"})
        list->Items()->Add(item);
    list->OnClick = [&](TObject*) { Events.push_back("click " + list->Items()->Strings(list->ItemIndex())); };
    list->OnDblClick = [this](TObject*) { Events.push_back("list dblclick"); };
    // y = 8 falls on the first visible row: A now, B once the list has scrolled by one.
    Press(list, 5, 8);
    // The wheel brings B under the mouse before the double-click time is over.
    list->SetTopIndex(1);
    Press(list, 5, 8);
    EXPECT_EQ(list->ItemIndex(), 1);
    // A double click on the item already selected changes nothing and tells nothing more.
    Press(list, 5, 8);
    Press(list, 5, 8);
    // By press: click A; double click, then click B as the selection moves; click B again, though
    // B is selected; a double click alone.
    EXPECT_EQ(Events, (std::vector<std::string>{"click A", "list dblclick", "click B", "click B", "list dblclick"}));
}

} // namespace
