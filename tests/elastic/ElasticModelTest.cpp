// The panel's properties: values at creation, published order, stream defaults, setters
// that repaint only on change, rejected values, and the partner links on destruction.
#include "ElasticFixture.h"

#include "platform/classes/ClassRegistry.h"
#include "platform/classes/TypInfo.h"
#include "platform/rtl/SysUtils.h"

#include <algorithm>

namespace elastic_test {
namespace {

using Model = ElasticTest;

// Reads a published property by name as a 32-bit ordinal, so one table can hold integers,
// booleans, enumerations and colours. An unknown name is recorded as a failure carrying that name
// and yields 0, so the loop calling it goes on with its other rows. The recorded failure stands
// even where the expected value is itself 0.
int32_t Ord(TObject* object, std::string_view name)
{
    const TPropInfo* prop = GetPropInfo(object, name);
    EXPECT_NE(prop, nullptr) << name;
    return prop ? GetOrdProp(object, *prop) : 0;
}

// String counterpart of Ord. An unknown name yields an empty string, which equals the expected
// value of LeftElastic and its siblings, so only the null check tells a missing property from an
// empty one.
std::string Str(TObject* object, std::string_view name)
{
    const TPropInfo* prop = GetPropInfo(object, name);
    EXPECT_NE(prop, nullptr) << name;
    return prop ? GetStrProp(object, *prop) : std::string();
}

// Property values are read through the published type information, the route a form stream or
// property editor takes; state that is not published is read through the accessors further down.
TEST_F(Model, ValuesAtCreation)
{
    // A separate panel with no owner, name, parent or window. The fixture's Panel has had all four
    // set by MakePanel, so it no longer shows pure creation values.
    TKorElastic panel(nullptr);
    // These are the values the constructor leaves, not the declared stream defaults. CaptionHeight
    // starts at 0 and is still written by a fresh panel, while BevelWidth starts at 1 and is not.
    // When a starting value changes, check the stored text expected below as well.
    const std::pair<std::string_view, int32_t> ordinals[] = {{"CaptionHeight", 0},
                                                             {"CaptionColor", 0},
                                                             {"EnableSplitLine", 0},
                                                             {"ControlEnd", 0},
                                                             {"Align", alNone},
                                                             {"BitMapAlign", baNone},
                                                             {"AutoAlignChildren", 0},
                                                             {"AlignChildren", acNone},
                                                             {"AutoWrap", awNone},
                                                             {"BevelWidth", 1},
                                                             {"BorderStyle", bsNone},
                                                             {"CaptionPos", ctNone},
                                                             {"BorderSpacing", 2},
                                                             {"ChildSpacing", 2},
                                                             {"LimitToClientArea", 0},
                                                             {"Floating", 0},
                                                             {"Sizeable", 0},
                                                             {"LabelXOfs", 0},
                                                             {"LabelYOfs", 0},
                                                             {"Color", clBtnFace},
                                                             {"ParentColor", 0},
                                                             {"LabelFont3D", l3None},
                                                             {"LabelFont3DStrong", 0},
                                                             {"LabelFont3DColor", 0xFFFFFF},
                                                             {"LabelType", lbNone},
                                                             {"NumCols", 2},
                                                             {"NumRows", 2},
                                                             {"ShadowHighColor", clBtnHighlight},
                                                             {"ShadowLowColor", clBtnShadow},
                                                             {"BevelInner", bvRaised},
                                                             {"Visible", 1},
                                                             {"Width", 50},
                                                             {"Height", 50}};
    // The name streamed into each failure is what identifies the row, since all rows share this
    // one line.
    for (auto [name, value] : ordinals)
        EXPECT_EQ(Ord(&panel, name), value) << name;
    const std::pair<std::string_view, std::string_view> strings[] = {
        {"About", "About..."}, {"Version", "Ver 1.1"}, {"ChildOrder", "<Change Order>"},
        {"LeftElastic", ""},   {"RightElastic", ""},   {"TopElastic", ""},
        {"BottomElastic", ""}};
    for (auto [name, value] : strings)
        EXPECT_EQ(Str(&panel, name), value) << name;

    // Without csSetCaption, giving the panel a name leaves its caption alone. The stored text of
    // the panel named P below accordingly has no Caption line.
    EXPECT_FALSE(panel.ControlStyle().Contains(csSetCaption));
    EXPECT_TRUE(panel.ControlStyle().Contains(csAcceptsControls));
    EXPECT_TRUE(panel.BitMap()->Empty());
    EXPECT_EQ(panel.OrderCount(), 0);
    // The child count of the last arrangement starts at 0, in step with the empty order list.
    EXPECT_EQ(panel.LastChildCount(), 0);
    EXPECT_FALSE(panel.PaintPending());
    // The whole order array must hold the end mark, not just its first entry. ASSERT leaves the
    // test at the first wrong entry, so a bad fill gives one failure instead of up to MaxOrder of
    // them.
    for (int i = 0; i < TKorElastic::MaxOrder; ++i)
        ASSERT_EQ(panel.OrderEntry(i), TKorElastic::OrderEnd);
    // The label font starts with the same face as the panel's font but is an object of its own:
    // the first check compares names, the second compares pointers. Sharing one object would make
    // a change to either font show in both.
    EXPECT_EQ(panel.LabelFont()->Name(), panel.Font()->Name());
    EXPECT_NE(panel.LabelFont(), panel.Font());
}

// Publication order is part of the stored format, because the writer follows it: the text of a
// fresh panel lists CaptionHeight, CaptionColor and EnableSplitLine in this same sequence. A new
// property therefore needs its place in this list and, if it has no declared default, a line in
// that text too.
TEST_F(Model, PublishedInOrderWithTheirUnitAndRegistered)
{
    const std::vector<std::string> expected = {"CaptionHeight",
                                               "CaptionColor",
                                               "EnableSplitLine",
                                               "ControlEnd",
                                               "Align",
                                               "BitMap",
                                               "BitMapAlign",
                                               "AutoAlignChildren",
                                               "About",
                                               "AlignChildren",
                                               "AutoWrap",
                                               "BevelWidth",
                                               "BorderStyle",
                                               "CaptionPos",
                                               "BorderSpacing",
                                               "ChildSpacing",
                                               "ChildOrder",
                                               "LeftElastic",
                                               "RightElastic",
                                               "TopElastic",
                                               "BottomElastic",
                                               "LimitToClientArea",
                                               "Floating",
                                               "Sizeable",
                                               "LabelXOfs",
                                               "LabelYOfs",
                                               "ParentShowHint",
                                               "ShowHint",
                                               "DragCursor",
                                               "DragMode",
                                               "Caption",
                                               "Color",
                                               "Ctl3D",
                                               "Enabled",
                                               "Font",
                                               "ParentCtl3D",
                                               "ParentColor",
                                               "ParentFont",
                                               "LabelFont",
                                               "LabelFont3D",
                                               "LabelFont3DStrong",
                                               "LabelFont3DColor",
                                               "LabelType",
                                               "NumCols",
                                               "NumRows",
                                               "Version",
                                               "ShadowHighColor",
                                               "ShadowLowColor",
                                               "BevelInner",
                                               "Visible",
                                               "OnClick",
                                               "OnDblClick",
                                               "OnDragDrop",
                                               "OnDragOver",
                                               "OnEndDrag",
                                               "OnMouseDown",
                                               "OnMouseMove",
                                               "OnMouseUp",
                                               "OnEnter",
                                               "OnExit",
                                               "OnKeyDown",
                                               "OnKeyPress",
                                               "OnKeyUp",
                                               "OnResize",
                                               "OnResizeChildren"};
    // Properties expected from the base classes. They are taken out before the order is compared,
    // so their own positions are not checked, only that each one can be found.
    const std::vector<std::string> ancestors = {"Name",   "Tag",    "Left", "Top",        "Width",
                                                "Height", "Cursor", "Hint", "HelpContext"};
    std::vector<std::string> own;
    // The property list includes inherited entries, hence the filter. A property the base classes
    // publish beyond the nine names above would land in own and break the comparison.
    for (const TPropInfo* prop : GetPropList(TKorElastic::StaticClassType()))
        if (std::find(ancestors.begin(), ancestors.end(), prop->Name) == ancestors.end())
            own.push_back(prop->Name);
    // Comparing whole vectors catches a missing, an extra and a swapped property alike.
    EXPECT_EQ(own, expected);
    for (std::string_view name : ancestors)
        EXPECT_NE(GetPropInfo(TKorElastic::StaticClassType(), name), nullptr) << name;

    EXPECT_EQ(TKorElastic::StaticClassType()->UnitName(), "Elastic");
    EXPECT_EQ(GetPropInfo(TKorElastic::StaticClassType(), "AlignChildren")->PropType->Name, "TAlignChild");
    // Nothing in this test registers the class, so the lookup succeeds only if it is registered
    // already. Reading a stored form depends on that, since the form gives the class only by name.
    EXPECT_EQ(GetClass("TKorElastic"), TKorElastic::StaticClassType());
}

// A fresh panel writes what has no declared default or differs from it: never About,
// Version or the properties at their defaults, always the order list, last.
TEST_F(Model, FreshPanelWritesOnlyWhatHasNoDefault)
{
    TKorElastic panel(nullptr);
    panel.SetName("P");
    // The text is compared exactly, including indentation and order. Giving a property a declared
    // default equal to its starting value would remove its line here: BitMapAlign = baNone is
    // written although nobody changed it, while Align, also at its starting value, is not.
    // AlignChildren is stored as alNone, although the code calls that value acNone.
    EXPECT_EQ(WriteText(&panel), "object P: TKorElastic\n"
                                 "  Left = 0\n  Top = 0\n  Width = 50\n  Height = 50\n"
                                 "  CaptionHeight = 0\n  CaptionColor = clBlack\n  EnableSplitLine = False\n"
                                 "  ControlEnd = 0\n  BitMapAlign = baNone\n  AutoAlignChildren = False\n"
                                 "  AlignChildren = alNone\n  CaptionPos = ctNone\n"
                                 "  ChildOrder = '<Change Order>'\n  Ctl3D = True\n"
                                 "  LabelFont.Color = clWindowText\n  LabelFont.Height = -13\n"
                                 "  LabelFont.Name = 'System'\n  LabelFont.Style = []\n"
                                 "  LabelType = lbNone\n  CtOrd = ()\nend\n");

    // Both properties can be assigned without an error, but the assignment has no effect: after
    // writing x, the fixed texts are still read back.
    SetStrProp(&panel, *GetPropInfo(&panel, "About"), "x");
    SetStrProp(&panel, *GetPropInfo(&panel, "Version"), "x");
    EXPECT_EQ(panel.About(), "About...");
    EXPECT_EQ(panel.Version(), "Ver 1.1");
}

// Each repainting setter: the value already held requests nothing; another one repaints.
TEST_F(Model, SettersRepaintOnlyOnChange)
{
    // Every value differs from the one at creation. The rows share one panel and are not undone,
    // so later rows run with the earlier values in force; a new row must still be a real change at
    // its place in the table.
    const std::pair<std::string_view, int32_t> changes[] = {{"CaptionHeight", 20},
                                                            {"CaptionColor", clRed},
                                                            {"ControlEnd", 3},
                                                            {"AutoAlignChildren", 1},
                                                            {"AlignChildren", alGrid},
                                                            {"AutoWrap", awLeftRight},
                                                            {"CaptionPos", ctCenter},
                                                            {"BorderSpacing", 7},
                                                            {"ChildSpacing", 9},
                                                            {"LabelXOfs", -5},
                                                            {"LabelYOfs", 4},
                                                            {"LabelFont3D", l3ShadowLeftCenter},
                                                            {"LabelFont3DStrong", 1},
                                                            {"LabelFont3DColor", clBlue},
                                                            {"LabelType", lbTopCenter},
                                                            {"NumCols", 0},
                                                            {"NumRows", 5},
                                                            {"ShadowHighColor", clYellow},
                                                            {"ShadowLowColor", clNavy},
                                                            {"BevelInner", bvLowered}};
    for (auto [name, value] : changes) {
        const TPropInfo& prop = *GetPropInfo(Panel, name);
        // Painting clears the request left by the previous row. Without it the first check below
        // would fail from the second row on, and the last one would prove nothing.
        Paint(Panel);
        // Writes back the value just read, which must not request a paint.
        SetOrdProp(Panel, prop, GetOrdProp(Panel, prop));
        EXPECT_FALSE(Panel->PaintPending()) << name;
        SetOrdProp(Panel, prop, value);
        // The value is checked along with the request, so a setter that repaints without storing
        // fails, and so does one that stores without repainting.
        EXPECT_EQ(GetOrdProp(Panel, prop), value) << name;
        EXPECT_TRUE(Panel->PaintPending()) << name;
    }
}

TEST_F(Model, RejectedValuesKeepTheOldValueAndRequestNoRepaint)
{
    struct Case {
        std::string_view Property;
        int32_t Value;
        std::string_view Message;
    };
    // Each value lies outside what its setter takes: ChildSpacing is tried on both sides of 0 to
    // 99, the column and row counts just below 0. Messages are compared as whole strings, so any
    // change of wording has to be made here too.
    const Case cases[] = {
        {"ChildSpacing", 100, "Childspacing must be between 0 and 99."},
        {"ChildSpacing", -1, "Childspacing must be between 0 and 99."},
        {"NumCols", -1, "Invalid cols number."},
        {"NumRows", -1, "Invalid rows number."},
        {"AlignChildren", 4, "Allignement non valid."},
    };
    for (const Case& c : cases) {
        const TPropInfo& prop = *GetPropInfo(Panel, c.Property);
        Paint(Panel);
        // Taken after the paint and before the attempt, so the comparison after the catch shows
        // whether the refused value got through.
        const int32_t before = GetOrdProp(Panel, prop);
        try {
            SetOrdProp(Panel, prop, c.Value);
            // Reached only when the setter did not throw. The failure is not fatal, so the
            // remaining rows still run. Only EPropertyError is caught; an exception of another
            // type ends the test as failed.
            ADD_FAILURE() << c.Property << " accepted " << c.Value;
        } catch (const EPropertyError& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
        // The setter has to refuse before it stores or requests anything. One that assigned first
        // and threw afterwards would fail here.
        EXPECT_EQ(GetOrdProp(Panel, prop), before) << c.Property;
        EXPECT_FALSE(Panel->PaintPending()) << c.Property;
    }
    // The limits themselves are accepted.
    Panel->SetChildSpacing(99);
    // That 99 is accepted shows in the call above not throwing, because 0 replaces it before the
    // value is read.
    Panel->SetChildSpacing(0);
    Panel->SetNumCols(0);
    Panel->SetNumRows(0);
    EXPECT_EQ(Panel->ChildSpacing(), 0);
    EXPECT_EQ(Panel->NumCols(), 0);
}

TEST_F(Model, BitMapAlignWaitsForAPicture)
{
    // With an empty bitmap the setter ignores the value silently: no exception, and the property
    // stays baNone. Callers must supply the picture first. BitMap is published just before
    // BitMapAlign, so a stored form holding both also gives the picture first.
    Panel->SetBitMapAlign(baStretch);
    EXPECT_EQ(Panel->BitMapAlign(), baNone);

    TBitmap picture;
    picture.SetWidth(4);
    picture.SetHeight(3);
    // Kept to show that assigning a picture copies it into the bitmap the panel already owns. The
    // pointer stays the same and the width becomes 4, while the caller keeps its own object, here
    // a local that is gone before the panel is.
    TBitmap* own = Panel->BitMap();
    // Clears any pending request, so the one checked below can only come from the new picture.
    Paint(Panel);
    Panel->SetBitMap(&picture);
    EXPECT_EQ(Panel->BitMap(), own);
    EXPECT_EQ(own->Width(), 4);
    EXPECT_TRUE(Panel->PaintPending()) << "a new picture repaints";
    // The same call that was ignored above now takes effect, because the bitmap is no longer
    // empty.
    Panel->SetBitMapAlign(baStretch);
    EXPECT_EQ(Panel->BitMapAlign(), baStretch);
}

TEST_F(Model, BitmapChangesRepaintExceptWhileFocusing)
{
    Paint(Panel);
    // The bitmap is changed directly, without a panel setter, so the panel learns of it only
    // through the bitmap's change notice. While csFocusing is set, that notice must not lead to a
    // paint request.
    Panel->SetControlState(TControlState{csFocusing});
    Panel->BitMap()->SetWidth(3);
    EXPECT_FALSE(Panel->PaintPending());
    Panel->SetControlState({});
    // Changes the height, not the width again: the width is already 3, and setting it once more
    // might count as no change.
    Panel->BitMap()->SetHeight(3);
    EXPECT_TRUE(Panel->PaintPending());
}

TEST_F(Model, LabelFontCopiesAttributesOfAnotherFont)
{
    TFont font;
    font.SetName("Arial");
    font.SetHeight(-30);
    font.SetColor(clRed);
    Paint(Panel);
    // The font is a local that dies before the panel does, so the panel has to copy its attributes
    // and not keep the pointer.
    Panel->SetLabelFont(&font);
    EXPECT_EQ(Panel->LabelFont()->Name(), "Arial");
    EXPECT_EQ(Panel->LabelFont()->Height(), -30);
    EXPECT_EQ(Panel->LabelFont()->Color(), clRed);
    EXPECT_TRUE(Panel->PaintPending());

    Paint(Panel);
    // Assigning the label font to itself changes no attribute and so must not request a paint.
    Panel->SetLabelFont(Panel->LabelFont());
    EXPECT_FALSE(Panel->PaintPending());
}

// Links are held on both sides, so a panel being destroyed must clear the opposite side at each
// partner. Otherwise the partner's next move or resize would reach freed memory.
TEST_F(Model, DestroyLetsEveryPartnerGo)
{
    TKorElastic* left = MakePanel("LeftOne");
    TKorElastic* right = MakePanel("RightOne");
    TKorElastic* top = MakePanel("TopOne");
    TKorElastic* bottom = MakePanel("BottomOne");
    // Only this panel names its partners; the links back are made by the setters. The lookup is by
    // component name, which works because all five panels belong to the same owner.
    Panel->SetLeftElastic("LeftOne");
    Panel->SetRightElastic("RightOne");
    Panel->SetTopElastic("TopOne");
    Panel->SetBottomElastic("BottomOne");
    // Confirms that links back existed before the deletion, since the null checks afterwards would
    // also pass if none had ever been made. ASSERT stops the test here because the rest would then
    // mean nothing.
    ASSERT_EQ(left->RightPartner(), Panel);
    ASSERT_EQ(bottom->TopElastic(), "Panel");

    // The panel is owned by Parent, but deleting it by hand is allowed: a component leaves its
    // owner's list when destroyed, so Parent does not delete it again. From here on only the
    // partners may be used.
    delete Panel;
    // Pointer and name are checked separately because they can differ: a name that finds no panel
    // is kept without a link. Destruction must clear both.
    EXPECT_EQ(left->RightPartner(), nullptr);
    EXPECT_EQ(left->RightElastic(), "");
    EXPECT_EQ(right->LeftPartner(), nullptr);
    EXPECT_EQ(right->LeftElastic(), "");
    EXPECT_EQ(top->BottomPartner(), nullptr);
    EXPECT_EQ(top->BottomElastic(), "");
    EXPECT_EQ(bottom->TopPartner(), nullptr);
    EXPECT_EQ(bottom->TopElastic(), "");
}

} // namespace
} // namespace elastic_test

namespace elastic_test {
namespace {

// OnResize as a stored form binds it fires on every size change, never on a move alone.
TEST_F(Model, OnResizeFiresOnEverySizeChange)
{
    int resized = 0;
    // The handler is wrapped in TNotifyEvent before it goes into std::any, since a value can be
    // taken out of std::any only as the exact type stored; a bare lambda would be stored as its
    // own closure type.
    SetMethodProp(Panel, *GetPropInfo(Panel, "OnResize"), std::any(TNotifyEvent([&](TObject*) { ++resized; })));
    // The panel starts at 50 x 50, so the width change to 70 counts one, the move to 5 counts none
    // and the height change to 20 counts the second.
    Panel->SetWidth(70);
    Panel->SetLeft(5);
    Panel->SetHeight(20);
    EXPECT_EQ(resized, 2);
}

} // namespace
} // namespace elastic_test
