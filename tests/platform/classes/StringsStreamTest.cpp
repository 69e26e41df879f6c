// A string list in a stored form: the items travel as the extra property "Strings".
#include "platform/classes/ClassRegistry.h"
#include "platform/controls/StdCtrls.h"
#include "platform/rtl/SysUtils.h"
#include "tests/platform/classes/StoredText.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Registers the class on each call, so either test can run alone; the reader needs it to create
// the list box by name.
std::unique_ptr<TListBox> Load(const std::string& text)
{
    RegisterClass(TListBox::StaticClassType());
    return ReadFromText<TListBox>(text);
}

} // namespace

TEST(StringsInStoredForms, ItemsReadAndWriteAsAListOfStrings)
{
    const std::string text = "object List1: TListBox\n"
                             "  Items.Strings = (\n"
                             "    'Alpha'\n"
                             "    'it''s'\n"
                             "    '')\n"
                             "end\n";
    std::unique_ptr<TListBox> list = Load(text);
    ASSERT_TRUE(list);
    // The empty string '' counts as an item of its own, hence three and not two.
    ASSERT_EQ(list->Items()->Count(), 3);
    EXPECT_EQ(list->Items()->Strings(0), "Alpha");
    // A doubled quote inside a quoted string stands for one quote character.
    EXPECT_EQ(list->Items()->Strings(1), "it's");
    EXPECT_EQ(list->Items()->Strings(2), "");
    // The written block must match to the character, including the closing parenthesis on the last
    // item's line.
    const std::string items = "  Items.Strings = (\n    'Alpha'\n    'it''s'\n    '')\n";
    EXPECT_NE(WriteAsText(*list).find(items), std::string::npos) << WriteAsText(*list);
}

TEST(StringsInStoredForms, AnEmptyListIsNotWrittenAndAWrongValueIsRefused)
{
    std::unique_ptr<TListBox> list = Load("object List1: TListBox\nend\n");
    ASSERT_TRUE(list);
    // Searching for the bare property name shows that not even an empty pair of parentheses is
    // written.
    EXPECT_EQ(WriteAsText(*list).find("Items"), std::string::npos);
    // The first text has a list with a number in it, the second a lone string where a list
    // belongs; both are refused while reading.
    EXPECT_THROW(Load("object List1: TListBox\n  Items.Strings = (\n    1)\nend\n"), EReadError);
    EXPECT_THROW(Load("object List1: TListBox\n  Items.Strings = 'x'\nend\n"), EReadError);
}
