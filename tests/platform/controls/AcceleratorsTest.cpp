// Accelerators from the keyboard: Alt with a caption's "&" character presses a button,
// toggles a check box or focuses a label's control; characters shared by several controls
// only move the focus among them; the menu bar opens and is chosen from with the keys.
#include "platform/automation/Automation.h"
#include "platform/classes/ComponentStream.h"
#include "platform/classes/Streams.h"
#include "platform/controls/Forms.h"
#include "platform/controls/Menus.h"
#include "platform/controls/StdCtrls.h"
#include "platform/module/Module.h"
#include "platform/win/VirtualKeys.h"

#include "ControlTesting.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

TEST(IsAccel, TheCharacterAfterTheFirstSingleAmpersandInEitherCase)
{
    struct Case {
        char Character;
        const char* Text;
        bool Expected;
    } cases[] = {
        {'n', "&Next", true},      {'N', "&Next", true},      {'x', "E&xit", true}, {'e', "E&xit", false},
        {'s', "&&Save", false},    {'a', "&&Save &As", true}, {'b', "&A&B", false}, {'a', "", false},
        {'&', "Trailing&", false}, {'1', "Page &1", true},    {'a', "&&", false},
    };
    // A doubled ampersand is a literal one and is passed over: "&&Save &As" answers to 'a' and
    // "&&Save" to nothing. Only the first single one counts, so "&A&B" does not answer to 'b', and
    // one at the very end has no character after it.
    for (const Case& c : cases)
        EXPECT_EQ(IsAccel(c.Character, c.Text), c.Expected) << c.Character << " in " << c.Text;
}

namespace {

// The characters overlap on purpose. C belongs to Cancel and to Create, which starts invisible; H
// to the Help title and to a button on an invisible panel; N to the label and to the File menu's
// New entry. Prev and the Index entry are disabled, and a line separates the two File entries, so
// that each rule about skipping has something to skip.
const char* const DialogForm = "object Dlg: TForm\n"
                               "  Caption = 'Dlg'\n"
                               "  ClientHeight = 160\n"
                               "  ClientWidth = 320\n"
                               "  Menu = Bar\n"
                               "  object NameLabel: TLabel\n"
                               "    Left = 8\n"
                               "    Top = 8\n"
                               "    Caption = '&Name:'\n"
                               "    FocusControl = NameEdit\n"
                               "  end\n"
                               "  object NameEdit: TEdit\n"
                               "    Left = 60\n"
                               "    Top = 8\n"
                               "    Width = 120\n"
                               "    Height = 24\n"
                               "    TabOrder = 0\n"
                               "  end\n"
                               "  object Blink: TCheckBox\n"
                               "    Left = 8\n"
                               "    Top = 40\n"
                               "    Width = 100\n"
                               "    Height = 17\n"
                               "    Caption = '&Blink'\n"
                               "    TabOrder = 1\n"
                               "  end\n"
                               "  object Prev: TButton\n"
                               "    Left = 8\n"
                               "    Top = 120\n"
                               "    Width = 70\n"
                               "    Height = 25\n"
                               "    Caption = '&Prev'\n"
                               "    Enabled = False\n"
                               "    TabOrder = 2\n"
                               "  end\n"
                               "  object Cancel: TButton\n"
                               "    Left = 88\n"
                               "    Top = 120\n"
                               "    Width = 70\n"
                               "    Height = 25\n"
                               "    Caption = '&Cancel'\n"
                               "    TabOrder = 3\n"
                               "  end\n"
                               "  object Create: TButton\n"
                               "    Left = 168\n"
                               "    Top = 120\n"
                               "    Width = 70\n"
                               "    Height = 25\n"
                               "    Caption = '&Create'\n"
                               "    TabOrder = 4\n"
                               "    Visible = False\n"
                               "  end\n"
                               "  object Page: TPanel\n"
                               "    Left = 200\n"
                               "    Top = 40\n"
                               "    Width = 100\n"
                               "    Height = 60\n"
                               "    TabOrder = 5\n"
                               "    Visible = False\n"
                               "    object Hidden: TButton\n"
                               "      Left = 4\n"
                               "      Top = 4\n"
                               "      Width = 80\n"
                               "      Height = 25\n"
                               "      Caption = '&Hidden'\n"
                               "      TabOrder = 0\n"
                               "    end\n"
                               "  end\n"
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
                               "      end\n"
                               "    end\n"
                               "    object HelpMenu: TMenuItem\n"
                               "      Caption = '&Help'\n"
                               "      object HelpAbout: TMenuItem\n"
                               "        Caption = '&About...'\n"
                               "      end\n"
                               "      object HelpIndex: TMenuItem\n"
                               "        Caption = '&Index'\n"
                               "        Enabled = False\n"
                               "      end\n"
                               "    end\n"
                               "  end\n"
                               "end\n";

// Shows a new form for each test and records every button press and menu choice as text. The tests
// send keys through Automation and then compare the focus, the open list and that record.
class Accelerators : public ::testing::Test {
public:
    Accelerators()
    {
        Form = ReadForm(DialogForm);
        // The name is captured by value because the loop variable changes; the pointer stays valid
        // since it refers to a string literal. Disabled and hidden controls get a handler as well,
        // so that a wrong press would show up in the record.
        for (const char* name : {"Prev", "Cancel", "Create", "Hidden"})
            Control<TButton>(name)->OnClick = [this, name](TObject*) { Pressed += std::string(name) + " "; };
        for (const char* name : {"FileNew", "FileExit", "HelpAbout", "HelpIndex"})
            Control<TMenuItem>(name)->OnClick = [this, name](TObject*) { Pressed += std::string(name) + " "; };
        // The handlers are in place before the form is shown, and Deliver then lets pending work
        // finish before a test sends its first key.
        Form->Show();
        Automation.Deliver();
    }
    // Members are destroyed in reverse order, which would take Pressed and Automation away before
    // the form. Releasing the form here keeps its handlers and any last events from meeting
    // members that are already gone.
    ~Accelerators() override { Form.reset(); }
    template <typename T>
    T* Control(const char* name)
    {
        // Finds a component by its name in the form text and gives null if it has another type.
        // ASSERT cannot be used in a function that returns a value, so the mismatch is reported
        // with EXPECT.
        auto* found = dynamic_cast<T*>(Form->FindComponent(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The letter is used directly as a virtual key code, and those equal the capital letters, so
    // callers must pass 'N' and not 'n'.
    void Alt(char letter) { Automation.Key(uint16_t(letter), {ssAlt}); }
    // Describes the menu in one string: "none" when no list is open, the title's name alone when
    // nothing is highlighted, or title and entry such as "FileMenu/FileNew".
    std::string OpenList() const
    {
        TMenuDropDown* list = Form->MenuDropDown();
        if (!list)
            return "none";
        int lit = list->Highlighted();
        // A negative index means that no entry is highlighted, so it must be tested before it is
        // used to fetch one.
        return list->Title()->Name() + (lit >= 0 ? "/" + list->Title()->Items(lit)->Name() : "");
    }

    std::unique_ptr<TForm> Form;
    TAutomation Automation;
    std::string Pressed;
};

} // namespace

TEST_F(Accelerators, AltWithACaptionsCharacterActsOnTheOneControlThatHasIt)
{
    // Starting away from the edit makes sure that the focus found there later was moved by the
    // key.
    Automation.Focus(Control<TCheckBox>("Blink"));

    // A label gives the focus to its control; nothing is typed.
    Alt('N');
    EXPECT_TRUE(Control<TEdit>("NameEdit")->Focused());
    // The N must be consumed as an accelerator; if it also went on as a typed character, the edit
    // that has just received the focus would contain it.
    EXPECT_EQ(Control<TEdit>("NameEdit")->Text(), "");

    // A check box takes the focus and toggles, each time.
    Alt('B');
    EXPECT_TRUE(Control<TCheckBox>("Blink")->Focused());
    EXPECT_TRUE(Control<TCheckBox>("Blink")->Checked());
    // The box already has the focus this time, which shows that the toggle does not depend on the
    // focus moving.
    Alt('B');
    EXPECT_FALSE(Control<TCheckBox>("Blink")->Checked());

    // Disabled and hidden controls do not answer, and neither does a character no caption has.
    Alt('P');
    Alt('H');
    Alt('Q');
    // Prev is disabled and the Hidden button sits on an invisible panel, although its own Visible
    // is not turned off, so the parents have to be considered as well.
    EXPECT_EQ(Pressed, "");
    EXPECT_EQ(OpenList(), "HelpMenu/HelpAbout") << "with no control for it, Alt+H is the menu bar's";
    // The list opened by Alt+H would take the next keys, so it is closed before the buttons are
    // tried again.
    Automation.Key(VK_ESCAPE);

    // A button is pressed.
    Alt('C');
    // Create has the same character but is still invisible, so Cancel is the only candidate and is
    // pressed at once.
    EXPECT_EQ(Pressed, "Cancel ");

    // Without Alt the character is typed as usual.
    Automation.Focus(Control<TEdit>("NameEdit"));
    // Both characters are accelerators on this form, of Cancel and of Blink, so the check shows
    // that Alt is what makes them act.
    Automation.Type("cb");
    EXPECT_EQ(Control<TEdit>("NameEdit")->Text(), "cb");
    EXPECT_EQ(Pressed, "Cancel ");
    EXPECT_TRUE(Control<TCheckBox>("Blink")->State() == cbUnchecked);
}

TEST_F(Accelerators, ACharacterSharedBySeveralControlsOnlyMovesTheFocusAmongThem)
{
    // Making Create visible gives C two candidates, and that alone changes the key from pressing
    // to moving the focus.
    Control<TButton>("Create")->Show();
    // With the focus on neither button, the search begins at the first match, Cancel; after that
    // each press goes on from the focused one.
    Automation.Focus(Control<TEdit>("NameEdit"));
    Alt('C');
    EXPECT_TRUE(Control<TButton>("Cancel")->Focused());
    Alt('C');
    EXPECT_TRUE(Control<TButton>("Create")->Focused());
    Alt('C');
    EXPECT_TRUE(Control<TButton>("Cancel")->Focused()) << "round to the first";
    EXPECT_EQ(Pressed, "") << "neither is pressed: which one was meant is for the person to confirm";
    // Space presses whichever button has the focus, so the round of three moves must have ended on
    // Cancel for the record to name it.
    Automation.Key(VK_SPACE);
    EXPECT_EQ(Pressed, "Cancel ");
}

TEST_F(Accelerators, TheMenuBarOpensAndChoosesFromTheKeyboard)
{
    // The edit keeps the focus through the whole test, which makes it the place where any key that
    // slips past the menu would appear.
    Automation.Focus(Control<TEdit>("NameEdit"));

    // Alt with a title's character opens it with its first entry highlighted; the arrows
    // pass over lines and go round, Right and Left open the neighbouring titles.
    Alt('F');
    EXPECT_EQ(OpenList(), "FileMenu/FileNew");
    Automation.Key(VK_DOWN);
    // FileLine lies between the two entries, so one step down goes from the first entry to the
    // third.
    EXPECT_EQ(OpenList(), "FileMenu/FileExit");
    Automation.Key(VK_DOWN);
    // From the last entry Down returns to the first, and Up then goes the other way round.
    EXPECT_EQ(OpenList(), "FileMenu/FileNew");
    Automation.Key(VK_UP);
    EXPECT_EQ(OpenList(), "FileMenu/FileExit");
    Automation.Key(VK_RIGHT);
    EXPECT_EQ(OpenList(), "HelpMenu/HelpAbout");
    // Help is the last title, so Right goes round to File, and Left from File goes back to Help.
    // Each newly opened list starts on its first entry.
    Automation.Key(VK_RIGHT);
    EXPECT_EQ(OpenList(), "FileMenu/FileNew");
    Automation.Key(VK_LEFT);
    EXPECT_EQ(OpenList(), "HelpMenu/HelpAbout");

    // While the list is open the keyboard is its: nothing reaches the focused edit.
    Automation.Type("z");
    // Tab would normally move the focus to the next control, so an unchanged focus shows that the
    // list took this key too.
    Automation.Key(VK_TAB);
    EXPECT_EQ(Control<TEdit>("NameEdit")->Text(), "");
    EXPECT_TRUE(Control<TEdit>("NameEdit")->Focused());
    EXPECT_EQ(OpenList(), "HelpMenu/HelpAbout");

    // A disabled entry is not chosen, by its character or by Enter.
    Automation.Type("i");
    // Unlike a line, a disabled entry can be highlighted; the arrow stops on it and only choosing
    // it has no effect.
    Automation.Key(VK_DOWN);
    Automation.Key(VK_RETURN);
    EXPECT_EQ(Pressed, "");
    // The refused Enter leaves the list open with the same entry highlighted, so the keys that
    // follow still go to the menu.
    EXPECT_EQ(OpenList(), "HelpMenu/HelpIndex");

    // Enter chooses the highlighted entry; the Enter's character is not typed.
    Automation.Key(VK_UP);
    Automation.Key(VK_RETURN);
    EXPECT_EQ(Pressed, "HelpAbout ");
    EXPECT_EQ(OpenList(), "none");
    // Choosing closes the list, so the character belonging to the same Enter could otherwise reach
    // the edit that still has the focus.
    EXPECT_EQ(Control<TEdit>("NameEdit")->Text(), "");

    // An entry's character chooses it, with Alt or without; Alt with another title's opens that.
    Alt('H');
    // No entry of the open Help list answers to F, so the key goes on to the titles and opens
    // File.
    Alt('F');
    EXPECT_EQ(OpenList(), "FileMenu/FileNew");
    Automation.Type("x");
    EXPECT_EQ(Pressed, "HelpAbout FileExit ");
    Alt('F');
    // N is also the label's character, but while the File list is open its New entry is the one
    // that answers.
    Alt('N');
    EXPECT_EQ(Pressed, "HelpAbout FileExit FileNew ");

    // Esc closes the list and leaves the form as it was.
    Alt('F');
    Automation.Key(VK_ESCAPE);
    EXPECT_EQ(OpenList(), "none");
    // The focus never left the edit while a list was open, so closing one has nothing to restore
    // and typing can go on there.
    EXPECT_TRUE(Control<TEdit>("NameEdit")->Focused());
}
