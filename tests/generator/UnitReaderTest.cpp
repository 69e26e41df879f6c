// Reading a generated unit back into its description: writing, reading and writing again gives
// the same bytes for every description; lines a writer added or changed are not the generator's.
#include <gtest/gtest.h>

#include "generator/UnitReader.h"
#include "generator/UnitText.h"
#include "tests/generator/RandomDescription.h"
#include "tests/generator/WorkedExample.h"

namespace {

std::string Written(const ComponentDescription& d) { return UnitTextOf(d, "3/14/96", "3/14/96"); }

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

TEST(UnitReader, RandomDescriptionsWriteTheSameUnitAgain)
{
    const std::vector<CatalogueMessage> catalogue = MessageCatalogue();
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        const std::string unit = Written(RandomDescription(seed, catalogue));
        const DescribedUnit read = DescribeUnit(unit);
        ASSERT_EQ(UnitTextOf(read.Description, read.CreatedOn, read.LastUpdate), unit) << "seed " << seed;
        // Reading is a fixed point: the unit it writes reads back as the same description.
        ASSERT_EQ(DescribeUnit(unit).Description, read.Description) << "seed " << seed;
    }
}

TEST(UnitReader, TheWorkedExampleReadsBackAsItsDescription)
{
    const DescribedUnit read = DescribeUnit(Written(WorkedExample()));
    ComponentDescription expected = WorkedExample();
    // What the unit shows of the lists: the published properties, the overridden messages and
    // the selected units; a redeclared property shows no type.
    expected.Properties.pop_back();
    expected.Properties[2].TypeName.clear();
    expected.Messages.erase(expected.Messages.begin());
    expected.Units = {{"Messages", true}, {"Classes", true}, {"Graphics", true}, {"Controls", true}};
    EXPECT_EQ(read.Description, expected);
    EXPECT_EQ(read.CreatedOn, "3/14/96");
    EXPECT_EQ(read.LastUpdate, "3/14/96");
}

TEST(UnitReader, TheWritersOwnLinesAreLeftOut)
{
    std::string unit = Written(WorkedExample());
    unit = Replaced(unit, "  DefIntervalValue               = ; {", "  DefIntervalValue               = 500; {");
    unit = Replaced(unit, "    FActive                          : Boolean;\r\n",
                    "    FActive                          : Boolean;\r\n    FCount : Integer;\r\n");
    unit = Replaced(unit, "  With Canvas Do\r\n  Begin\r\n",
                    "  With Canvas Do\r\n  Begin\r\n    Rectangle(0, 0, Width, Height);\r\n");
    unit = Replaced(unit, "{ Modify field FInterval only if changed }\r\n",
                    "{ Modify field FInterval only if changed }\r\n  FInterval := NewInterval;\r\n");
    unit = Replaced(unit, "Implementation\r\n", "Implementation\r\n\r\nProcedure Helper;\r\nBegin\r\nEnd;\r\n");
    // A property line changed by hand is the writer's: Active is no longer the generator's.
    unit = Replaced(unit, "Write FActive Stored StoreActive;", "Write FActive Stored StoreActive; { mine }");
    const DescribedUnit read = DescribeUnit(unit);
    ASSERT_EQ(read.Description.Properties.size(), 2u);
    EXPECT_EQ(read.Description.Properties[0].Name, "Interval");
    EXPECT_EQ(read.Description.Properties[0].DefaultValue, "500");
    EXPECT_EQ(read.Description.Properties[1].Name, "Color");
    EXPECT_EQ(read.Description.Messages.size(), 1u);
    EXPECT_TRUE(read.Description.EnableComments);
    EXPECT_EQ(read.Description.NameColumnWidth, 32);
}

TEST(UnitReader, LineFeedsAloneReadAsCrLf)
{
    std::string unit = Written(WorkedExample()), lf;
    for (char c : unit)
        if (c != '\r')
            lf += c;
    EXPECT_EQ(DescribeUnit(lf).Description, DescribeUnit(unit).Description);
}

TEST(UnitReader, PaddingTellsTheNameColumn)
{
    ComponentDescription d = WorkedExample();
    d.NameColumnWidth = 20;
    EXPECT_EQ(DescribeUnit(Written(d)).Description.NameColumnWidth, 20);
    // Names that fill the column leave it open: the reader takes the customary one, or the
    // widest that still pads nothing.
    d.NameColumnWidth = 0;
    EXPECT_EQ(DescribeUnit(Written(d)).Description.NameColumnWidth, 7); // FActive
}

TEST(UnitReader, WhatNoGeneratorWroteIsRefused)
{
    const std::string unit = Written(WorkedExample());
    const struct {
        const char* Why;
        std::string Text;
    } cases[] = {
        {"a program", "program P;\r\nbegin\r\nend."},
        {"no banner", Replaced(unit, "  Code created with Tamrix ToolKit\r\n  Author", "  Author")},
        {"no heading", Replaced(unit, "Unit Blinker;", "Library Blinker;")},
        {"a banner without its end", Replaced(unit, "  ----------------------------------------------------}", "  }")},
        {"no class", Replaced(unit, "  TBlinker = Class (TGraphicControl)", "  TBlinker = Record")},
        {"nothing", ""},
    };
    for (const auto& c : cases)
        EXPECT_THROW(DescribeUnit(c.Text), ENotAGeneratedUnit) << c.Why;
}
