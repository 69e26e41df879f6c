// The child order editor, driven as a person would: steps run whenever the dialog's
// message loop waits for input.
#include "ElasticFixture.h"

#include "platform/controls/Dialogs.h"
#include "platform/controls/StdCtrls.h"
#include "tests/support/InputSteps.h"

namespace elastic_test {
namespace {

class Editor : public ElasticTest {
protected:
    TSteps Steps;
};

TEST_F(Editor, TooFewChildrenSayWhyOnlyWhenAskedWithOne)
{
    struct Case {
        int Children;
        std::string Value;
        std::string Message; // empty: no box
    };
    const Case cases[] = {
        {0, "1", "No contols found !"}, {1, "1", "Too few controls!"}, {0, "x", ""}, {1, "x", ""},
        {0, "<Change Order>", ""},
    };
    for (const Case& c : cases) {
        TKorElastic* panel = MakePanel("P" + std::to_string(&c - cases));
        AddChildren(panel, c.Children);
        Paint(panel);
        if (!c.Message.empty())
            Steps.Then([&] {
                TCustomForm* box = Screen->ActiveForm();
                ASSERT_NE(box, nullptr);
                auto* text = dynamic_cast<TLabel*>(box->FindComponent("Message"));
                ASSERT_NE(text, nullptr);
                EXPECT_EQ(text->Caption(), c.Message);
                EXPECT_NE(box->FindComponent("OK"), nullptr);
                EXPECT_EQ(box->FindComponent("Cancel"), nullptr) << "one OK button";
                EXPECT_TRUE(panel->EditingOrder());
                ClickAt(dynamic_cast<TControl*>(box->FindComponent("OK")));
            });
        // A box nobody expects would wait for input that never comes, and fail.
        panel->SetChildOrder(c.Value);
        EXPECT_TRUE(Steps.Done()) << c.Value;
        EXPECT_FALSE(panel->EditingOrder());
        EXPECT_TRUE(panel->PaintPending()) << "the panel repaints after";
        EXPECT_EQ(panel->ChildOrder(), "<Change Order>");
    }
}

} // namespace
} // namespace elastic_test

namespace elastic_test {
namespace {

// While the editor runs, a paint neither draws nor arranges and leaves the request pending.
TEST_F(Editor, PaintingWaitsWhileTheEditorRuns)
{
    Panel->SetAlignChildren(alHorizontal);
    TControl* child = AddChildren(Panel, 1)[0];
    Steps.Then([&] {
        TBitmap picture;
        picture.SetWidth(Panel->Width());
        picture.SetHeight(Panel->Height());
        const bool pending = Panel->PaintPending();
        Panel->PaintTo(picture.Canvas(), 0, 0);
        EXPECT_EQ(BoundsOf(child), (Bounds{500, 500, 10, 10}));
        EXPECT_EQ(Panel->PaintPending(), pending);
        EXPECT_EQ(ColorToRGB(picture.Canvas()->Pixels(1, 1)), ColorToRGB(clWhite)) << "nothing drawn";
        ClickAt(dynamic_cast<TControl*>(Screen->ActiveForm()->FindComponent("OK")));
    });
    Panel->SetChildOrder("1");
    Paint(Panel);
    EXPECT_EQ(BoundsOf(child), (Bounds{4, 4, 42, 42}));
}

} // namespace
} // namespace elastic_test
