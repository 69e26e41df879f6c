/*
 * Checks the list of message lines that MessageCatalogueLines returns and how SplitCatalogueLine
 * cuts a line into name and description. The first two tests read the raw lines, the third reads
 * the split entries of MessageCatalogue, and the last splits a made-up line. One catalogue name
 * ends in a tab, which the format test allows for and the third test insists on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>

#include "generator/MessageCatalogue.h"

TEST(MessageCatalogue, HoldsTheMessagesInOrderAndFormat)
{
    const std::vector<std::string> lines = MessageCatalogueLines();
    ASSERT_EQ(lines.size(), 232u);
    EXPECT_EQ(lines.front(), "BM_GETCHECK//Retrieves the check state of a button ");
    EXPECT_EQ(lines.back(), "WM_WININICHANGE//Notifies applications of change to WIN.INI ");

    std::map<std::string, int> prefixes;
    std::string previous;
    for (const std::string& line : lines) {
        CatalogueMessage m = SplitCatalogueLine(line);
        // The pattern below admits only capitals and underscores, so the tab of this one name is
        // taken off before matching.
        std::string name = m.Name == "LB_GETITEMDATA\t" ? "LB_GETITEMDATA" : m.Name;
        EXPECT_TRUE(std::regex_match(name, std::regex("[A-Z_]{6,24}"))) << line;
        // Strictly greater, so a repeated name fails as well as one out of order.
        EXPECT_GT(name, previous) << "ascending order at " << line;
        previous = name;
        EXPECT_GE(m.Description.size(), 22u) << line;
        EXPECT_LE(m.Description.size(), 51u) << line;
        EXPECT_TRUE(m.Description.ends_with(" ")) << line;
        EXPECT_EQ(m.Description.find("//"), std::string::npos) << line;
        EXPECT_EQ(m.Description.find_first_of("{}"), std::string::npos) << line;
        EXPECT_LE(line.size(), 76u) << line;
        ++prefixes[name.substr(0, name.find('_'))];
    }
    // The counts add up to the 232 lines, so a message that changes its prefix is noticed even
    // when the total stays the same.
    EXPECT_EQ(prefixes, (std::map<std::string, int>{
                            {"BM", 5}, {"CB", 25}, {"DM", 2}, {"EM", 28}, {"LB", 31}, {"STM", 2}, {"WM", 139}}));
}

TEST(MessageCatalogue, KeepsTheQuotedLinesVerbatim)
{
    const std::vector<std::string> lines = MessageCatalogueLines();
    for (const char* line :
         {"WM_CHOOSEFONT_GETLOGFONT//Retrieves TLOGFONT structure for Font dialog box ",
          "WM_USER//Indicates a range of message values ", "WM_PAINT//Indicates a window frame needs painting ",
          "WM_TIMER//Indicates timeout interval for a timer has elapsed "})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

TEST(MessageCatalogue, TheTabStaysInTheName)
{
    for (const CatalogueMessage& m : MessageCatalogue())
        if (m.Name.starts_with("LB_GETITEMDATA")) {
            EXPECT_EQ(m.Name, "LB_GETITEMDATA\t");
        }
}

TEST(MessageCatalogue, SplitsAtTheFirstSeparator)
{
    CatalogueMessage m = SplitCatalogueLine("A_B//one//two ");
    EXPECT_EQ(m.Name, "A_B");
    EXPECT_EQ(m.Description, "one//two ");
}
