// The units a unit needs: where the ancestors' type information declares each type, and which
// of those units a description names and selects.
#include <gtest/gtest.h>

#include "generator/RequiredUnits.h"
#include "platform/classes/TypInfo.h"
#include "registry/AncestorRegistry.h"
#include "registry/BuiltInAncestors.h"
#include "tests/generator/WorkedExample.h"

namespace {

// The type information of the 21 built-in ancestors, as the wizard's ancestor list holds them.
class RequiredUnitsTest : public ::testing::Test {
protected:
    // Walks the linked registry once and hands each registered class to Types, keeping the class
    // in Classes for the test that goes through their properties. The members are constructed
    // before this body runs, so Ancestors already exists during the walk.
    RequiredUnitsTest()
    {
        for (RegistryNode* node = AncestorRegistry.Head; node; node = node->NextNode) {
            Classes.push_back(node->Instance->ClassType());
            Types.AddClass(Classes.back());
        }
    }
    // Declared first and therefore destroyed last, after the class pointers and type table built
    // from the registry.
    TBuiltInAncestors Ancestors;
    std::vector<TClass> Classes;
    TTypeUnits Types;
};

TEST_F(RequiredUnitsTest, TheAncestorsTypeInformationSaysWhereEachTypeIsDeclared)
{
    // An empty Unit stands for a type that the ancestors' type information does not know.
    const struct {
        const char* Type;
        const char* Unit;
    } cases[] = {
        {"TColor", "Graphics"},
        {"TFont", "Graphics"},
        {"TNotifyEvent", "Classes"},
        {"TAlign", "Controls"},
        {"TCursor", "Controls"},
        {"TComponentName", "Classes"},
        {"TGraphicControl", "Controls"},
        {"TCustomPanel", "ExtCtrls"},
        {"TComponent", "Classes"},
        {"TFontStyles", "Graphics"}, // the type of a published class's property
        {"tcolor", "Graphics"},      // the compiler's names match in any letter case
        {"Integer", "System"},
        {"String", "System"},
        {"Graphics.TShade", "Graphics"}, // a name qualified by its unit is that unit's
        {"TMyOwnType", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Types.UnitOf(c.Type), c.Unit) << c.Type;
}

TEST_F(RequiredUnitsTest, EveryTypeTheAncestorsPublishNamesItsUnit)
{
    // A property type without a unit name would leave the lookup with nothing to answer for that
    // type.
    for (TClass cls : Classes)
        for (const TPropInfo* p : cls->Properties())
            EXPECT_FALSE(p->PropType->UnitName.empty())
                << cls->ClassName() << "." << p->Name << " : " << p->PropType->Name;
}

TEST_F(RequiredUnitsTest, TheWorkedExampleNeedsNothingItDoesNotSelect)
{
    const ComponentDescription d = WorkedExample();
    // Units stand in the order in which they are first needed, each with the names that need it.
    // Here the ancestor brings Controls to the front, and the two style flags join it there
    // instead of opening a second entry.
    EXPECT_EQ(DescribeUnits(RequiredUnits(d, Types)),
              "Controls (TGraphicControl, csOpaque, csDoubleClicks), Messages (WM_TIMER), "
              "Classes (TComponent, RegisterComponents)")
        << "Color has no field, so its type is named nowhere";
    EXPECT_TRUE(MissingUnits(d, Types).empty());
}

// A panel with an Integer, a Boolean and a TColor property and three message handlers, the
// extra units StdCtrls and ExtCtrls selected: 16 compile errors without the question.
ComponentDescription PanelWithMessages()
{
    ComponentDescription d;
    d.ClassName = "TMyPanel";
    d.UnitName = "MyPanel";
    d.AncestorClass = "TCustomPanel";
    // Classes is listed but not selected, so it still counts as missing, while ExtCtrls is
    // selected and covers the ancestor TCustomPanel.
    d.Units = {{"Classes", false}, {"StdCtrls", true}, {"ExtCtrls", true}};
    // Only name and type are given; the remaining cells keep their defaults, under which the
    // property is published and has a field.
    d.Properties = {{"Count", "Integer"}, {"Active", "Boolean"}, {"Shade", "TColor"}};
    d.Messages = {{"WM_PAINT", "Yes", ""}, {"WM_SIZE", "Yes", ""}, {"LB_GETITEMDATA\t", "Yes", ""}};
    return d;
}

TEST_F(RequiredUnitsTest, MissingUnitsNameWhatNeedsThem)
{
    // Integer and Boolean ask for no unit, and StdCtrls, selected without need, is not mentioned.
    // The tab in LB_GETITEMDATA is gone from the text.
    EXPECT_EQ(
        DescribeUnits(MissingUnits(PanelWithMessages(), Types)),
        "Graphics (TColor), Messages (WM_PAINT, WM_SIZE, LB_GETITEMDATA), Classes (TComponent, RegisterComponents)");
}

TEST_F(RequiredUnitsTest, OnlyWhatTheTextWritesIsNeeded)
{
    const struct {
        const char* Name;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*Change)(ComponentDescription&);
        const char* Missing;
    } cases[] = {
        {"a property without a field names no type",
         [](ComponentDescription& d) { d.Properties[2].Read = d.Properties[2].Write = "No"; },
         "Messages (WM_PAINT, WM_SIZE, LB_GETITEMDATA), Classes (TComponent, RegisterComponents)"},
        {"an unpublished property names nothing", [](ComponentDescription& d) { d.Properties[2].Published = "No"; },
         "Messages (WM_PAINT, WM_SIZE, LB_GETITEMDATA), Classes (TComponent, RegisterComponents)"},
        {"messages not overridden need no Messages",
         [](ComponentDescription& d) {
             for (MessageEntry& m : d.Messages)
                 m.Override = "No";
         },
         "Graphics (TColor), Classes (TComponent, RegisterComponents)"},
        {"without the constructor neither TComponent nor the style flags",
         [](ComponentDescription& d) {
             d.OverrideConstructor = false;
             // The flag is checked on purpose: style flags are written inside the constructor, so
             // without it Controls must not be asked for. Classes remains because the registration
             // is written in any case.
             d.StyleFlags[0].Checked = true;
             d.Messages.clear();
             d.Properties.clear();
         },
         "Classes (RegisterComponents)"},
        {"style flags need Controls",
         [](ComponentDescription& d) {
             // Flags 0 and 9 are csAcceptsControls and csFixedHeight. Classes comes before
             // Controls here because the constructor's TComponent is met before the flags.
             d.StyleFlags[0].Checked = d.StyleFlags[9].Checked = true;
             d.Messages.clear();
             d.Properties.clear();
         },
         "Classes (TComponent, RegisterComponents), Controls (csAcceptsControls, csFixedHeight)"},
        {"an entry names its unit in any letter case, as a file name too",
         [](ComponentDescription& d) {
             // The unselected Classes entry of the panel stays in the list; one selected entry of
             // the same unit is enough.
             d.Units.push_back({"classes", true});
             // Folder, extension and letter case are disregarded, so this entry supplies the
             // Graphics unit that TColor needs.
             d.Units.push_back({"C:\\DELPHI\\LIB\\GRAPHICS.PAS", true});
             d.Units.push_back({"Messages", true});
         },
         ""},
        {"a type qualified by its unit needs that unit",
         [](ComponentDescription& d) {
             // The need is reported as the type was written, with its qualifier. TMyOwnType has no
             // known unit and is passed over without a word.
             d.Properties = {{"Shade", "Graphics.TColor"}, {"Mine", "TMyOwnType"}};
             d.Messages.clear();
         },
         "Graphics (Graphics.TColor), Classes (TComponent, RegisterComponents)"},
        {"an ancestor outside the type information needs nothing of its own",
         [](ComponentDescription& d) {
             d.AncestorClass = "TMyBase";
             d.Units.clear();
             d.Messages.clear();
             d.Properties.clear();
         },
         "Classes (TComponent, RegisterComponents)"},
    };
    for (const auto& c : cases) {
        // Each case changes a fresh copy, so no change carries over into the next one.
        ComponentDescription d = PanelWithMessages();
        c.Change(d);
        EXPECT_EQ(DescribeUnits(MissingUnits(d, Types)), c.Missing) << c.Name;
    }
}

} // namespace
