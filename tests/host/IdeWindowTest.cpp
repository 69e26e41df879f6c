// The IDE in real windows on an X server of the test's own: a person's clicks on the main
// window's menu open the wizard, and what the person types reaches its name field.
#include "host/Ide.h"
#include "platform/automation/Automation.h"
#include "platform/controls/ExtCtrls.h"
#include "platform/display/Display.h"
#include "platform/module/Module.h"

#include "tests/support/InputSteps.h"
#include "tests/support/TempSettingsDir.h"
#include "tests/support/XvfbServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>

namespace {

// The person at the screen: each step waits until what it looks for is there, then acts
// through xdotool, while the display passes the person's input on to the windows.
class TPerson : public TInputSource {
public:
    // The reference must outlive this object, so the fixture makes the display first. FDeadline
    // starts when the person is made, not when the first step is queued, so the first wait also
    // covers the IDE's start.
    explicit TPerson(TDisplay& display) : FDisplay(display) { AddInputSource(this); }
    // The registration is tied to this object's address, so it is taken back here and copying is
    // deleted.
    ~TPerson() { RemoveInputSource(this); }
    TPerson(const TPerson&) = delete;
    TPerson& operator=(const TPerson&) = delete;

    // Nothing runs yet: PumpInput calls ready again and again, and act once, in the order the
    // steps were added. Whatever the two capture by reference must live until RunIde returns.
    void Then(std::string what, std::function<bool()> ready, std::function<void()> act)
    {
        FSteps.push_back({std::move(what), std::move(ready), std::move(act)});
    }
    // A step leaves the queue before its act runs, so this says that the last step was begun, not
    // that its act succeeded.
    bool Done() const { return FSteps.empty(); }

    // The display is pumped first on every call, so what xdotool sent reaches the windows even
    // while a step is still waiting. At most one step is taken per call, which gives the IDE a
    // turn between two acts.
    TInputState PumpInput() override
    {
        const TInputState state = FDisplay.PumpInput();
        // With no steps left the deadline no longer counts, and the IDE may run on until its
        // window closes.
        if (FSteps.empty())
            return state;
        if (FSteps.front().Ready()) {
            // The step is moved out and popped before it acts, so a further PumpInput call during
            // the act would see the next step and not this one again.
            TStep step = std::move(FSteps.front());
            FSteps.pop_front();
            step.Act();
            // The next step gets its full ten seconds from the end of this act, however long
            // xdotool took.
            FDeadline = Clock::now() + Patience;
            return TInputState::isDelivered;
        }
        // The deadline is looked at only after Ready has said no, so a step that becomes ready
        // late is still taken. The exception ends the IDE's run, and RunIde reports the step's
        // What as a failure.
        if (Clock::now() > FDeadline)
            throw EInputExhausted("the person waited in vain for " + FSteps.front().What);
        return TInputState::isIdle;
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds Patience{10};
    struct TStep {
        std::string What;
        std::function<bool()> Ready;
        std::function<void()> Act;
    };
    TDisplay& FDisplay;
    std::deque<TStep> FSteps;
    Clock::time_point FDeadline = Clock::now() + Patience;
};

// With --sync xdotool waits until the pointer has moved, so a click added behind these arguments
// lands at the new place.
std::vector<std::string> At(TPoint screen)
{
    return {"mousemove", "--sync", std::to_string(screen.X), std::to_string(screen.Y)};
}

// The sums are made in int and cast back, as braces allow no narrowing. An odd width rounds down:
// 10 and 21 give 15.
TPoint Centre(const TRect& r) { return TPoint{int16_t((r.Left + r.Right) / 2), int16_t((r.Top + r.Bottom) / 2)}; }

// The IDE with the bundled library as its expert, in real windows on an X server of the
// test's own, and the person at it.
class IdeWindow : public testing::Test {
protected:
    // A skip returns before anything is made and the test body does not run. TearDown still does,
    // and resetting the empty pointers is harmless.
    void SetUp() override
    {
        if (!Server.Running())
            GTEST_SKIP() << "no X server can be started here: " << Server.Problem();
        // SDL reads this variable when its video starts, so it is set before the display is made,
        // replacing any value already there.
        setenv("SDL_VIDEODRIVER", "x11", 1);
        Settings.Write("Delphi.ini", std::string("[Experts]\r\nTamrix=") + TAMRIX_LIBRARY + "\r\n");
        Display = std::make_unique<TDisplay>();
        Ide = std::make_unique<TIde>(TIde::TOptions{});
        Person = std::make_unique<TPerson>(*Display);
    }
    // The reverse of SetUp: the person refers to the display and goes first, then the IDE, then
    // the display. The server and the settings folder are members and outlast all three.
    void TearDown() override
    {
        Person.reset();
        Ide.reset();
        Display.reset();
    }
    // Runs the IDE until its main window closes; the person must have taken every step.
    void RunIde()
    {
        try {
            Ide->Start();
            Ide->Run();
        } catch (const EInputExhausted& e) {
            ADD_FAILURE() << e.Message();
        }
        // This catches a main window that closed early, which ends Run without an exception but
        // leaves steps in the queue.
        EXPECT_TRUE(Person->Done());
    }

    TXvfbServer Server;
    TempSettingsDir Settings;
    std::unique_ptr<TDisplay> Display;
    std::unique_ptr<TIde> Ide;
    std::unique_ptr<TPerson> Person;
};

TEST_F(IdeWindow, APersonsClickOpensTheWizardAndTypedTextReachesTheName)
{
    TXvfbServer& server = Server;
    TDisplay& display = *Display;
    TPerson& person = *Person;
    TMainWindow* main = Ide->MainWindow();
    // A failed ASSERT leaves only this lambda, not the test. The failure is recorded, and a later
    // step that depended on the click then waits in vain.
    auto click = [&](TPoint screen) {
        std::vector<std::string> args = At(screen);
        args.insert(args.end(), {"click", "1"});
        ASSERT_TRUE(server.XdoTool(args));
    };
    // Looked up anew on each call, since the form comes and goes during the run. Null also means
    // that another form is active, which the last step takes as the wizard having closed.
    auto wizard = [] {
        TCustomForm* form = Screen->ActiveForm();
        return form && form->Name() == "TamrixDlg" ? form : nullptr;
    };
    // This uses wizard() without a check, so it belongs only in steps between the wizard's opening
    // and its closing.
    auto nameField = [&] { return static_cast<TCustomEdit*>(wizard()->FindComponent("VCLName")); };

    person.Then(
        "the main window on the screen",
        [&] {
            // One pixel of the caption, 30 to the right of the window's corner and 5 below it, is
            // read from the server's screen. It shows that the window is really painted, and as
            // the active one.
            TRect caption =
                Bounds(GetWindowRect(main->Handle()).Left + 30, GetWindowRect(main->Handle()).Top + 5, 1, 1);
            std::vector<uint32_t> shot = server.Screenshot(caption);
            return display.WindowOf(main->Handle()) && !shot.empty() && shot[0] == ColorToRGB(clActiveCaption);
        },
        [&] {
            TRect window = GetWindowRect(main->Handle());
            // The title's rectangle counts from the window's corner, so the window's place is
            // added: a title from 100 to 140 in a window at 50 is clicked at 170.
            TRect help = main->MenuTitleRect(main->Menu()->Items()->IndexOf(main->HelpMenu()));
            click(Centre(OffsetRect(help, window.Left, window.Top)));
        });
    person.Then(
        "the Help menu's list", [&] { return main->MenuDropDown() != nullptr; },
        [&] {
            TMenuDropDown* list = main->MenuDropDown();
            const int item = main->HelpMenu()->IndexOf(main->HelpMenu()->Find("Tamrix ToolKit..."));
            // A negative index ends the act before ItemRect is asked for an entry that is not
            // there.
            ASSERT_GE(item, 0);
            click(list->ClientToScreen(Centre(list->ItemRect(item))));
        });
    person.Then(
        "the wizard", [&] { return wizard() != nullptr; },
        [&] {
            // Return leads from the first page, index 0, to the General page, index 1, which the
            // next step waits for.
            ASSERT_TRUE(server.XdoTool({"key", "Return"}));
        });
    person.Then(
        "the wizard's General page",
        [&] {
            auto* pages = static_cast<TNotebook*>(wizard()->FindComponent("SetupPage"));
            return pages->PageIndex() == 1;
        },
        [&] {
            TCustomEdit* name = nameField();
            // The click comes first because typed keys go to whatever has the keyboard focus.
            click(name->ClientToScreen(TPoint{int16_t(name->ClientWidth() / 2), int16_t(name->ClientHeight() / 2)}));
            ASSERT_TRUE(server.XdoTool({"type", "--delay", "20", "TBlinker"}));
        });
    // Set only once the field holds the whole text; a part of it keeps the step waiting.
    bool typed = false;
    person.Then(
        "the typed name", [&] { return nameField()->Text() == "TBlinker"; },
        [&] {
            typed = true;
            ASSERT_TRUE(server.XdoTool({"key", "Escape"}));
        });
    // The close is posted, so the IDE's own loop handles it after the act has returned, and Run
    // ends.
    person.Then(
        "the wizard to close", [&] { return wizard() == nullptr; },
        [&] { PostMessage(main->Handle(), WM_CLOSE, 0, 0); });
    RunIde();
    EXPECT_TRUE(typed) << "VCLName took the person's typing";
}

// Under a display without a window manager the keyboard comes back to the main window after
// a modal window over it closes: the About box, then the wizard (the platform's display tests
// show a press giving a window the keyboard).
TEST_F(IdeWindow, TheKeyboardComesBackToTheMainWindowWhenAModalWindowCloses)
{
    TXvfbServer& server = Server;
    TDisplay& display = *Display;
    TPerson& person = *Person;
    TMainWindow* main = Ide->MainWindow();
    auto key = [&](const char* keys) { ASSERT_TRUE(server.XdoTool({"key", "--delay", "30", keys})); };
    // Showing is asked as well, so a form that is still named active but already hidden does not
    // count.
    auto active = [](const char* name) {
        TCustomForm* form = Screen->ActiveForm();
        return form && form->Name() == name && form->Showing();
    };
    // The title is compared too, so another menu's list does not pass for Help.
    auto helpOpen = [&] { return main->MenuDropDown() && main->MenuDropDown()->Title() == main->HelpMenu(); };
    // The whole test uses keys and no click, since a press could itself give the main window the
    // keyboard and hide a failure.
    person.Then(
        "the main window on the screen", [&] { return display.WindowOf(main->Handle()) && active("MainWindow"); },
        [&] { key("alt+h"); });
    person.Then("the Help menu", helpOpen, [&] { key("a"); });
    person.Then(
        "the About box", [&] { return active("MessageDlg"); }, [&] { key("Return"); });
    // The active form is only the IDE's own view. That alt+h opens the menu again proves that the
    // server's keys arrive.
    person.Then(
        "the main window again", [&] { return active("MainWindow"); }, [&] { key("alt+h"); });
    person.Then("the Help menu after the About box", helpOpen, [&] { key("t"); });
    person.Then(
        "the wizard", [&] { return active("TamrixDlg"); }, [&] { key("Escape"); });
    person.Then(
        "the main window after the wizard", [&] { return active("MainWindow"); }, [&] { key("alt+h"); });
    bool reached = false;
    person.Then("the Help menu after the wizard", helpOpen, [&] {
        reached = true;
        key("Escape");
        PostMessage(main->Handle(), WM_CLOSE, 0, 0);
    });
    RunIde();
    EXPECT_TRUE(reached);
}

// This IDE runs headless, so the test needs no X server; the steps drive it through TAutomation,
// and pixels are read from its own bitmaps.
TEST(IdeInProcess, TheGalleryShowsEachExpertsPictureNameAndState)
{
    TempSettingsDir settings;
    settings.Write("Delphi.ini", std::string("[Experts]\r\nGood=") + GOOD_EXPERTS + "\r\n");
    TIde::TOptions options;
    options.Headless = true;
    auto owned = std::make_unique<TIde>(options);
    TIde& ide = *owned;
    TSteps steps;
    TAutomation automation;
    steps.Then([&] { automation.ChooseMenu(ide.MainWindow(), "File", "New..."); });
    steps.Then([&] {
        ASSERT_NE(ide.Gallery(), nullptr);
        TExpertGallery* experts = ide.Gallery()->Experts();
        ASSERT_EQ(experts->Count(), 2);
        EXPECT_EQ(experts->Entry(0).Name, "Good Unit");
        EXPECT_TRUE(experts->Entry(0).Enabled);
        EXPECT_EQ(experts->Entry(1).Name, "Sleepy");
        EXPECT_FALSE(experts->Entry(1).Enabled);
        // The expert's picture, taken from the handle it gave: a navy frame, a yellow face.
        TBitmap* glyph = experts->Entry(0).Glyph.get();
        ASSERT_NE(glyph, nullptr);
        EXPECT_EQ(glyph->Width(), 60);
        EXPECT_EQ(glyph->Height(), 40);
        EXPECT_EQ(glyph->Canvas()->Pixels(1, 1), ColorToRGB(clNavy));
        EXPECT_EQ(glyph->Canvas()->Pixels(30, 20), ColorToRGB(clYellow));
        // and the gallery shows it in the entry's tile.
        automation.Deliver();
        TRect tile = experts->EntryRect(0);
        // The point goes from the gallery control to the screen and then, less the window's
        // corner, into the window's image: screen 130 in a window at 100 is pixel 30.
        TPoint face = experts->ClientToScreen(TPoint{int16_t((tile.Left + tile.Right) / 2), int16_t(tile.Top + 24)});
        TBitmap* window = ide.Gallery()->WindowImage();
        TRect at = GetWindowRect(ide.Gallery()->Handle());
        EXPECT_EQ(window->Canvas()->Pixels(face.X - at.Left, face.Y - at.Top), ColorToRGB(clYellow));
        automation.Click(static_cast<TControl*>(ide.Gallery()->FindComponent("Cancel")));
        // The gallery's loop looks at its result again on the next message.
        PostMessage(ide.Gallery()->Handle(), WM_NULL, 0, 0);
    });
    steps.Then([&] { PostMessage(ide.MainWindow()->Handle(), WM_CLOSE, 0, 0); });
    ide.Start();
    ide.Run();
    EXPECT_EQ(ide.Gallery(), nullptr);
    // Destroyed here while steps and automation still exist; at the end of the scope it would go
    // after them.
    owned.reset();
}

} // namespace
