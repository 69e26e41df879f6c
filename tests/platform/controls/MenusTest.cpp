// The main menu of a form: items in a stored form, the bar in the frame, its lists opened
// and chosen from by mouse input, and automation choosing items as a person would.
#include "platform/controls/Menus.h"
#include "platform/automation/Automation.h"
#include "platform/classes/ComponentStream.h"
#include "platform/classes/FormStream.h"
#include "platform/classes/Streams.h"
#include "platform/controls/Forms.h"
#include "platform/module/Module.h"
#include "platform/win/SystemMetrics.h"
#include "platform/win/VirtualKeys.h"

#include "ControlTesting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// The tests address entries by position, so the order here matters: under File, index 0 is an
// enabled entry, 1 a line and 2 a disabled entry, while Help holds one entry. The text from "
// object Bar" to its end is also compared character by character with what the form writes back,
// so the indentation, the property order and the place of Bar as the last object must match the
// writer's output.
const char* const MenuForm = "object Main: TForm\n"
                             "  Caption = 'Main'\n"
                             "  ClientHeight = 150\n"
                             "  ClientWidth = 300\n"
                             "  Menu = Bar\n"
                             "  object Bar: TMainMenu\n"
                             "    object FileMenu: TMenuItem\n"
                             "      Caption = '&File'\n"
                             "      object FileNew: TMenuItem\n"
                             "        Caption = '&New...'\n"
                             "      end\n"
                             "      object FileLine: TMenuItem\n"
                             "        Caption = '-'\n"
                             "      end\n"
                             "      object FileExit: TMenuItem\n"
                             "        Caption = 'E&xit'\n"
                             "        Enabled = False\n"
                             "      end\n"
                             "    end\n"
                             "    object HelpMenu: TMenuItem\n"
                             "      Caption = '&Help'\n"
                             "      object HelpAbout: TMenuItem\n"
                             "        Caption = '&About...'\n"
                             "        Checked = True\n"
                             "      end\n"
                             "    end\n"
                             "  end\n"
                             "end\n";

// Each test gets its own visible form read from MenuForm, an automation object that delivers the
// posted input, and a log of the entries that were chosen.
class MainMenu : public ::testing::Test {
public:
    MainMenu()
    {
        Form = ReadForm(MenuForm);
        // The form is moved away from the screen's origin so that screen and window coordinates
        // differ; a conversion left out somewhere would then miss its target. The size stays as
        // the stored client size made it.
        Form->SetBounds(40, 30, Form->Width(), Form->Height());
        Bar = dynamic_cast<TMainMenu*>(Form->FindComponent("Bar"));
        // The lambda copies the name pointer, which stays valid because it points at a string
        // literal. FileMenu and HelpMenu get no handler here, so opening a title leaves Chosen as
        // it was.
        for (const char* name : {"FileNew", "FileExit", "HelpAbout"})
            static_cast<TMenuItem*>(Form->FindComponent(name))->OnClick = [this, name](TObject*) { Chosen += name; };
        Form->Show();
        Automation.Deliver();
    }
    // Members are destroyed in reverse order of declaration, which would take Chosen and
    // Automation away before the form. Freeing the form first means that its handlers, which hold
    // this, still find both alive while it closes.
    ~MainMenu() override { Form.reset(); }
    // The cast is unchecked, so the name must be that of a menu item. An unknown name gives null.
    TMenuItem* Item(const char* name) { return static_cast<TMenuItem*>(Form->FindComponent(name)); }
    // A press and release at a point of the form's window (frame included).
    void ClickWindow(TPoint at)
    {
        // The point is relative to the window's top left corner, while posted input takes screen
        // coordinates. With the window at 40, 30 the point 250, 140 becomes 290, 170.
        TRect window = GetWindowRect(Form->Handle());
        TPoint screen{int16_t(window.Left + at.X), int16_t(window.Top + at.Y)};
        // Both events are queued before anything is delivered, so the release follows the press
        // even when the press opens a list. The last argument is the button state after the event:
        // held for the press, none for the release.
        PostMouseInput(WM_LBUTTONDOWN, screen, MK_LBUTTON);
        PostMouseInput(WM_LBUTTONUP, screen, 0);
        Automation.Deliver();
    }
    static TPoint Centre(const TRect& r)
    {
        return TPoint{int16_t((r.Left + r.Right) / 2), int16_t((r.Top + r.Bottom) / 2)};
    }
    // The list must be open, because its pointer is used unchecked. The entry's centre goes from
    // the list's client area to the screen and then back to the form's window, since ClickWindow
    // adds the window's origin again.
    TPoint EntryOnWindow(int index)
    {
        TMenuDropDown* list = Form->MenuDropDown();
        TPoint client = Centre(list->ItemRect(index));
        TPoint screen = list->ClientToScreen(client);
        TRect window = GetWindowRect(Form->Handle());
        return TPoint{int16_t(screen.X - window.Left), int16_t(screen.Y - window.Top)};
    }

    std::unique_ptr<TForm> Form;
    // Points at a component of the form, so it is not freed here and is dangling once Form is
    // reset.
    TMainMenu* Bar = nullptr;
    TAutomation Automation;
    // Names are appended without a separator, so an entry that fires twice shows up as
    // "FileNewFileNew" and fails the comparison.
    std::string Chosen;
};

TEST_F(MainMenu, AStoredFormHoldsTheMenuItsItemsAndWritesThemBack)
{
    ASSERT_NE(Bar, nullptr);
    EXPECT_EQ(Form->Menu(), Bar);
    ASSERT_EQ(Bar->Items()->Count(), 2);
    TMenuItem* file = Bar->Items()->Items(0);
    EXPECT_EQ(file->Name(), "FileMenu");
    ASSERT_EQ(file->Count(), 3);
    EXPECT_TRUE(file->Items(1)->IsLine());
    EXPECT_FALSE(file->Items(2)->Enabled());
    EXPECT_EQ(file->Find("New..."), Item("FileNew")) << "found by the caption without its marker";
    EXPECT_EQ(file->Find("&New..."), nullptr);
    // The search starts at the root, two levels above HelpAbout, so this also shows that command
    // numbers are looked up through the submenus.
    EXPECT_EQ(Bar->Items()->FindItem(Item("HelpAbout")->Command()), Item("HelpAbout"));
    EXPECT_NE(Item("FileNew")->Command(), Item("HelpAbout")->Command());

    TMemoryStream stream;
    WriteComponent(stream, Form.get());
    std::string binary(size_t(stream.Size()), '\0');
    // Writing leaves the position at the end of the stream, and without going back to the start
    // the read would return nothing.
    stream.Seek(0, soFromBeginning);
    stream.Read(binary.data(), int32_t(binary.size()));
    // The form's own properties come with their values now; the menu comes back as read.
    const std::string text = ObjectBinaryToText(binary), menu = MenuForm;
    EXPECT_NE(text.find("\n  Menu = Bar\n"), std::string::npos) << text;
    // Both substrings run to the end of their text, so the form's closing "end" is compared too.
    // If "object Bar" were missing, substr would throw and fail the test.
    const std::string items = menu.substr(menu.find("  object Bar"));
    EXPECT_EQ(text.substr(text.find("  object Bar")), items);
}

TEST_F(MainMenu, TheBarSitsInTheFrameAndTheClientAreaKeepsItsSize)
{
    EXPECT_EQ(Form->ClientWidth(), 300);
    EXPECT_EQ(Form->ClientHeight(), 150);
    const int edge = GetSystemMetrics(SM_CXFRAME), caption = GetSystemMetrics(SM_CYCAPTION),
              bar = GetSystemMetrics(SM_CYMENU);
    // The stored ClientHeight of 150 excludes the bar, so the window grows around it: a frame edge
    // at top and bottom, the caption and the bar.
    EXPECT_EQ(Form->Height(), 150 + 2 * edge + caption + bar);
    TRect file = Form->MenuTitleRect(0), help = Form->MenuTitleRect(1);
    EXPECT_EQ(file.Top, edge + caption);
    EXPECT_EQ(file.Left, edge);
    EXPECT_EQ(help.Left, file.Right);
    // There are two titles, so index 2 is past the end and gives an empty rectangle.
    EXPECT_TRUE(Form->MenuTitleRect(2).IsEmpty());

    TRect window = GetWindowRect(Form->Handle());
    // WM_NCHITTEST takes screen coordinates packed in one value, x in the low word and y in the
    // high word, so the window's origin is added to the window-relative point first.
    auto hit = [&](int x, int y) {
        return SendMessage(Form->Handle(), WM_NCHITTEST, 0,
                           MakeLong(uint16_t(window.Left + x), uint16_t(window.Top + y)));
    };
    EXPECT_EQ(hit(file.Left + 3, file.Top + 3), HTMENU);
    EXPECT_EQ(hit(Form->Width() - edge - 3, file.Top + 3), HTMENU) << "the bar beyond the last title";
    EXPECT_EQ(hit(100, edge + 3), HTCAPTION);
    // At the same height as the caption hit above, but next to the left edge, where the system
    // menu box sits.
    EXPECT_EQ(hit(edge + 3, edge + 3), HTSYSMENU);
    EXPECT_EQ(hit(100, edge + caption + bar + 3), HTCLIENT);
    EXPECT_EQ(hit(1, 100), HTLEFT);

    // Taking the menu away gives the bar's height back; the client stays.
    Form->SetMenu(nullptr);
    // The window shrinks by the bar's height instead of the client area growing. The link is
    // cleared on both sides, as the menu no longer reports a form either.
    EXPECT_EQ(Form->ClientHeight(), 150);
    EXPECT_EQ(Form->Height(), 150 + 2 * edge + caption);
    EXPECT_EQ(Bar->Form(), nullptr);
}

TEST_F(MainMenu, APressOnATitleDropsItsListAndAReleaseOnAnEntryChoosesIt)
{
    ClickWindow(Centre(Form->MenuTitleRect(0)));
    TMenuDropDown* list = Form->MenuDropDown();
    ASSERT_NE(list, nullptr) << "the release of the opening press leaves the list open";
    EXPECT_EQ(list->Title(), Item("FileMenu"));
    EXPECT_EQ(list->Left(), 0) << "below its title, at the client area's top";
    EXPECT_EQ(list->Top(), 0);
    EXPECT_EQ(Chosen, "");

    // The line and the disabled entry choose nothing.
    ClickWindow(EntryOnWindow(1));
    // The position of entry 2 is read from the open list, so this line depends on the click on the
    // line having left the list open.
    ClickWindow(EntryOnWindow(2));
    EXPECT_NE(Form->MenuDropDown(), nullptr);
    EXPECT_EQ(Chosen, "");

    ClickWindow(EntryOnWindow(0));
    EXPECT_EQ(Chosen, "FileNew");
    EXPECT_EQ(Form->MenuDropDown(), nullptr);

    // Esc closes the list, and leaves the form's own Esc alone while it does.
    ClickWindow(Centre(Form->MenuTitleRect(0)));
    ASSERT_NE(Form->MenuDropDown(), nullptr);
    // The key has to go to the open list although the form is the active window.
    Automation.Key(VK_ESCAPE);
    EXPECT_EQ(Form->MenuDropDown(), nullptr);

    // A press outside the list closes it without choosing.
    ClickWindow(Centre(Form->MenuTitleRect(1)));
    ASSERT_NE(Form->MenuDropDown(), nullptr);
    // This point lies in the form's client area, to the right of and below the one-entry Help
    // list.
    ClickWindow(TPoint{250, 140});
    EXPECT_EQ(Form->MenuDropDown(), nullptr);
    // The log still holds the single earlier choice, so neither Esc nor the outside press chose
    // anything.
    EXPECT_EQ(Chosen, "FileNew");
}

TEST_F(MainMenu, ATitlesClickPreparesItsListBeforeItOpens)
{
    // FileExit is stored disabled, and automation refuses a disabled item with an error. The
    // choice below can therefore succeed only if the title's handler runs before the item's state
    // is examined.
    Item("FileMenu")->OnClick = [this](TObject*) { Item("FileExit")->SetEnabled(true); };
    // Captions are given without their markers: "Exit" stands for the stored "E&xit".
    Automation.ChooseMenu(Form.get(), "File", "Exit");
    EXPECT_EQ(Chosen, "FileExit");
}

TEST_F(MainMenu, PressingOnATitleAndReleasingOnAnEntryChoosesIt)
{
    TRect window = GetWindowRect(Form->Handle());
    TPoint title = Centre(Form->MenuTitleRect(1));
    PostMouseInput(WM_LBUTTONDOWN, TPoint{int16_t(window.Left + title.X), int16_t(window.Top + title.Y)}, MK_LBUTTON);
    // The press must be delivered before the entry's position is asked for, because the list
    // exists only after that.
    Automation.Deliver();
    TPoint entry = EntryOnWindow(0);
    // The move carries MK_LBUTTON because the button is still down. That makes it a drag from the
    // title onto the entry, which must highlight the entry before the release chooses it.
    PostMouseInput(WM_MOUSEMOVE, TPoint{int16_t(window.Left + entry.X), int16_t(window.Top + entry.Y)}, MK_LBUTTON);
    Automation.Deliver();
    EXPECT_EQ(Form->MenuDropDown()->Highlighted(), 0);
    PostMouseInput(WM_LBUTTONUP, TPoint{int16_t(window.Left + entry.X), int16_t(window.Top + entry.Y)}, 0);
    Automation.Deliver();
    EXPECT_EQ(Chosen, "HelpAbout");
}

TEST_F(MainMenu, TheOpenTitleIsHighlightedAndEntriesShowTheirState)
{
    ClickWindow(Centre(Form->MenuTitleRect(0)));
    Automation.Deliver();
    TBitmap* picture = Form->WindowImage();
    TRect file = Form->MenuTitleRect(0), help = Form->MenuTitleRect(1);
    // Two pixels in from the corner, the sample hits the title's background and misses its text.
    EXPECT_EQ(picture->Canvas()->Pixels(file.Left + 2, file.Top + 2), ColorToRGB(clHighlight));
    EXPECT_EQ(picture->Canvas()->Pixels(help.Left + 2, help.Top + 2), ColorToRGB(clMenu));
    // Bottom is exclusive, so Bottom - 1 is the title's last row; the line under the bar is part
    // of the title's rectangle.
    EXPECT_EQ(picture->Canvas()->Pixels(file.Left + 2, file.Bottom - 1), ColorToRGB(clWindowFrame)) << "the bar's line";
    // The caption's text is centred in the caption's strip, above the bar.
    const int edge = GetSystemMetrics(SM_CXFRAME), caption = GetSystemMetrics(SM_CYCAPTION);
    int textTop = -1, textBottom = -1;
    // The scan covers 40 columns around the middle, between the top frame edge and the bar. Either
    // caption text colour counts, so the result does not depend on whether the form is active.
    for (int y = edge; y < file.Top; ++y)
        for (int x = Form->Width() / 2 - 20; x < Form->Width() / 2 + 20; ++x)
            if (picture->Canvas()->Pixels(x, y) == TColor(ColorToRGB(clCaptionText)) ||
                picture->Canvas()->Pixels(x, y) == TColor(ColorToRGB(clInactiveCaptionText))) {
                // The first row with ink is kept, while the last one is overwritten until the scan
                // ends.
                textTop = textTop < 0 ? y : textTop;
                textBottom = y;
            }
    ASSERT_GE(textTop, 0) << "the caption's text";
    // The middle of the ink is compared with the middle of the strip. Three pixels of slack are
    // allowed because the ink of a word need not fill its line height evenly.
    EXPECT_LE(std::abs((textTop + textBottom) / 2 - (edge + caption / 2)), 3);

    std::unique_ptr<TBitmap> list = Snapshot(*Form->MenuDropDown());
    auto hasColour = [&](const TRect& r, TColor colour) {
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                if (PixelAt(*list, x, y) == TColor(ColorToRGB(colour)))
                    return true;
        return false;
    };
    EXPECT_TRUE(hasColour(Form->MenuDropDown()->ItemRect(0), clMenuText));
    EXPECT_TRUE(hasColour(Form->MenuDropDown()->ItemRect(2), clGrayText)) << "the disabled entry";
    // The disabled entry must have no pixel in the normal text colour, which rules out grey text
    // drawn over or beside ordinary text.
    EXPECT_FALSE(hasColour(Form->MenuDropDown()->ItemRect(2), clMenuText));
}

TEST_F(MainMenu, ChangingTheItemsClosesTheListAndTitlesWithoutEntriesAreChosenAtOnce)
{
    ClickWindow(Centre(Form->MenuTitleRect(0)));
    ASSERT_NE(Form->MenuDropDown(), nullptr);
    // The item is freed while the open list is showing it. The list has to close, and the parent
    // has to drop the item, which takes its count from 3 to 2.
    delete Item("FileExit");
    EXPECT_EQ(Form->MenuDropDown(), nullptr) << "the list showed what changed";
    EXPECT_EQ(Item("FileMenu")->Count(), 2);

    auto* run = new TMenuItem(Form.get());
    run->SetCaption("&Run");
    run->OnClick = [this](TObject*) { Chosen += "Run"; };
    Bar->Items()->Add(run);
    // The new title is the third one, so its rectangle can be asked for only after Add. It has no
    // entries, so the press fires its handler directly and no list opens.
    ClickWindow(Centre(Form->MenuTitleRect(2)));
    EXPECT_EQ(Chosen, "Run");
    EXPECT_EQ(Form->MenuDropDown(), nullptr);

    // Freeing a title frees its entries.
    delete Item("FileMenu");
    EXPECT_EQ(Form->FindComponent("FileNew"), nullptr);
    // File, Help and Run made three titles; freeing File leaves two.
    EXPECT_EQ(Bar->Items()->Count(), 2);
}

TEST_F(MainMenu, AutomationChoosesItemsByTheirCaptions)
{
    Automation.ChooseMenu(Form.get(), "Help", "About...");
    EXPECT_EQ(Chosen, "HelpAbout");
    EXPECT_EQ(Form->MenuDropDown(), nullptr);

    // Each case fails at a different stage: an unknown title, an unknown entry, the separator,
    // which counts as no item although its caption is "-", and an entry that exists but is
    // disabled.
    struct Case {
        const char* title;
        const char* item;
        const char* message;
    } cases[] = {
        {"Edit", "Cut", "The menu of Main has no Edit"},
        {"File", "Open...", "The menu File has no item Open..."},
        {"File", "-", "The menu File has no item -"},
        {"File", "Exit", "The menu item File > Exit is disabled"},
    };
    for (const Case& c : cases) {
        try {
            Automation.ChooseMenu(Form.get(), c.title, c.item);
            // This is reached only when nothing was thrown. An exception of another type is not
            // caught here and fails the test by itself.
            ADD_FAILURE() << c.title << " > " << c.item << " was chosen";
        } catch (const EAutomationError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        EXPECT_EQ(Form->MenuDropDown(), nullptr) << "no list is left open";
    }
    EXPECT_EQ(Chosen, "HelpAbout");

    EnableWindow(Form->Handle(), false);
    EXPECT_THROW(Automation.ChooseMenu(Form.get(), "Help", "About..."), EAutomationError) << "a modal form is over it";
    // The window is enabled again first, so that the next error comes from the missing menu and
    // not from the disabled window.
    EnableWindow(Form->Handle(), true);
    Form->SetMenu(nullptr);
    EXPECT_THROW(Automation.ChooseMenu(Form.get(), "Help", "About..."), EAutomationError);
}

TEST(MenuItem, RefusesToHoldAnItemTwiceOrItself)
{
    TMainMenu menu(nullptr);
    auto* a = new TMenuItem(&menu);
    auto* b = new TMenuItem(&menu);
    menu.Items()->Add(a);
    a->Add(b);
    // b already has a parent. The two calls after it would close a loop: a is the parent of b, and
    // an item cannot hold itself.
    EXPECT_THROW(menu.Items()->Add(b), EMenuError);
    EXPECT_THROW(b->Add(a), EMenuError);
    EXPECT_THROW(a->Add(a), EMenuError);
    // The refused calls must leave the tree as it was, with b still under a.
    EXPECT_EQ(b->Parent(), a);
    EXPECT_EQ(b->GetParentComponent(), a);
    // An item at the top level names the menu as its parent component, not the root item it was
    // added to.
    EXPECT_EQ(a->GetParentComponent(), &menu);
}

TEST(MenuItem, AMenuOutlivingItsFormShowsOnNoForm)
{
    TMainMenu menu(nullptr);
    {
        // The form dies at the end of this block, before the menu. It has to clear the menu's link
        // to it, or Form() would return a dangling pointer.
        TForm form(Application);
        form.SetMenu(&menu);
        EXPECT_EQ(menu.Form(), &form);
    }
    EXPECT_EQ(menu.Form(), nullptr);
}

} // namespace
