/*
 * Exercises TStringList as a sorted list, as a freely edited one, as a source of change
 * notifications and as text with name=value lines. Each test drives one list through a sequence of
 * edits and compares the complete contents, so later expectations rest on the earlier steps.
 * Attached objects are locals of the test, used only to show that they move with their strings.
 */
#include "platform/classes/Classes.h"
#include "platform/rtl/SysUtils.h"

#include <gtest/gtest.h>

namespace {

// Copies the strings out in order, so that one comparison covers both count and sequence and a
// failure prints the whole list.
std::vector<std::string> Items(const TStrings& list)
{
    std::vector<std::string> items;
    for (int i = 0; i < list.Count(); ++i)
        items.push_back(list.Strings(i));
    return items;
}

} // namespace

TEST(StringList, SortedKeepsCaseInsensitiveOrderAndDuplicates)
{
    TStringList list;
    list.SetSorted(true);
    TObject first, second, other;
    list.AddObject("TCustomControl", &first);
    list.AddObject("TControl", &other);
    list.AddObject("tcustomcontrol", &second);
    list.Add("TLabel");
    list.Add("Tab");
    EXPECT_EQ(Items(list), (std::vector<std::string>{"Tab", "TControl", "TCustomControl", "tcustomcontrol", "TLabel"}));
    EXPECT_EQ(list.Objects(2), &first);
    EXPECT_EQ(list.Objects(3), &second) << "equal strings keep the order they came in";
    // With two equal entries the search has to settle on the first of them, index 2 rather than 3.
    EXPECT_EQ(list.IndexOf("TCUSTOMCONTROL"), 2);
    EXPECT_EQ(list.IndexOf("TPanel"), -1);
    int at = 0;
    EXPECT_FALSE(list.Find("TEdit", at));
    // On a miss Find still sets the index where the string would go: "TEdit" belongs after
    // "tcustomcontrol" at 3 and before "TLabel" at 4.
    EXPECT_EQ(at, 4);

    list.SetDuplicates(dupIgnore);
    // The ignored duplicate is not added; Add returns the index of the "TLabel" already there.
    EXPECT_EQ(list.Add("TLABEL"), 4);
    EXPECT_EQ(list.Count(), 5);
    list.SetDuplicates(dupError);
    EXPECT_THROW(list.Add("tab"), EStringListError);

    // A sorted list decides positions itself, so calls that place a string at a chosen index would
    // break its order and are refused.
    EXPECT_THROW(list.Insert(0, "x"), EStringListError);
    EXPECT_THROW(list.SetStrings(0, "x"), EStringListError);
    EXPECT_THROW(list.Exchange(0, 1), EStringListError);
}

TEST(StringList, EditsAnUnsortedList)
{
    TStringList list;
    TObject a;
    list.Add("one");
    list.AddObject("two", &a);
    list.Insert(0, "zero");
    list.Exchange(0, 2);
    EXPECT_EQ(Items(list), (std::vector<std::string>{"two", "one", "zero"}));
    EXPECT_EQ(list.Objects(0), &a);
    list.Delete(1);
    // Deleting "one" left "two", "zero"; moving index 1 to 0 turns them round.
    list.Move(1, 0);
    EXPECT_EQ(Items(list), (std::vector<std::string>{"zero", "two"}));
    EXPECT_EQ(list.IndexOf("TWO"), 1);
    EXPECT_EQ(list.IndexOfObject(&a), 1);

    for (int bad : {-1, 2})
        EXPECT_THROW(list.Strings(bad), EStringListError) << bad;
    EXPECT_THROW(list.Insert(3, "x"), EStringListError);
    // An index equal to the count is valid and appends, while 3 in a list of two is not.
    list.Insert(2, "end");
    // Turning sorting on reorders the strings already present, not just later additions.
    list.SetSorted(true);
    EXPECT_EQ(Items(list), (std::vector<std::string>{"end", "two", "zero"}));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(StringList, AnnouncesChangesOncePerUpdate)
{
    TStringList list;
    int changing = 0, changed = 0;
    list.OnChanging = [&](TObject* sender) {
        EXPECT_EQ(sender, &list);
        ++changing;
    };
    list.OnChange = [&](TObject*) { ++changed; };
    list.Add("a");
    list.Delete(0);
    // Outside an update, each edit raises both events once.
    EXPECT_EQ(changing, 2);
    EXPECT_EQ(changed, 2);

    list.BeginUpdate();
    list.Add("a");
    list.Add("b");
    list.BeginUpdate();
    list.Add("c");
    // This closes only the inner update. The change is announced when the outermost EndUpdate
    // brings the nesting back to zero, and the changing event came once, at the start.
    list.EndUpdate();
    EXPECT_EQ(changed, 2);
    list.EndUpdate();
    EXPECT_EQ(changing, 3);
    EXPECT_EQ(changed, 3);
    list.Clear();
    list.Clear(); // nothing left to change
    EXPECT_EQ(changed, 4);
}

TEST(StringList, TextValuesAndAssign)
{
    TStringList list;
    // CR LF, a lone LF and a lone CR each end a line, so "c\r" is one line and the "\r\n" after it
    // an empty one.
    list.SetText("a=1\r\nb=2\nc\r\r\n");
    EXPECT_EQ(Items(list), (std::vector<std::string>{"a=1", "b=2", "c", ""}));
    EXPECT_EQ(list.Text(), "a=1\r\nb=2\r\nc\r\n\r\n");
    EXPECT_EQ(list.Values("B"), "2");
    EXPECT_EQ(list.Names(0), "a");
    // An existing name is replaced in place, a new one is appended, and an empty value removes the
    // line: "a=1" disappears and "d=4" comes last.
    list.SetValues("b", "3");
    list.SetValues("d", "4");
    list.SetValues("a", "");
    EXPECT_EQ(Items(list), (std::vector<std::string>{"b=3", "c", "", "d=4"}));

    TStringList copy;
    copy.Add("old");
    copy.Assign(&list);
    EXPECT_TRUE(copy.Equals(&list));
}
