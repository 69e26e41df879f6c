/*
 * Checks a registry that keeps objects in a doubly linked list, numbers them in order of arrival
 * and copies their class names into list boxes. The fixture resets the global AncestorRegistry
 * before a test and frees it afterwards, so tests do not see each other's entries. Objects come in
 * through BuildAncestorRegistry or ADDOBJECTTOLIST; Fill reads the names back through FILLLIST,
 * and the tests also walk the nodes directly. An object handed to the registry belongs to it and
 * is destroyed when it is freed, so the tests delete none themselves.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/classes/TypInfo.h"
#include "platform/controls/Forms.h"
#include "platform/controls/StdCtrls.h"
#include "registry/AncestorRegistry.h"

namespace {

// Counts destructor runs of TTracked across all tests in the process, so a test that relies on it
// has to set it to 0 first.
int Destroyed = 0;

// An ancestor another module registers.
class TTracked : public TComponent {
public:
    explicit TTracked(TComponent* owner) : TComponent(owner) {}
    ~TTracked() override { ++Destroyed; }
    static TClass StaticClassType()
    {
        // Made once, so each call gives the same address and class references can be compared as
        // pointers.
        static const TClassInfo info("TTracked", "Tests", TComponent::StaticClassType(), FactoryOf<TTracked>(), {});
        return &info;
    }
    TClass ClassType() const override { return StaticClassType(); }
};

// A caller's record: the registry writes the back-link at byte offset 8.
struct CallerRecord {
    // The values on both sides of BackLink are marks: a write at a wrong offset or of a wrong
    // width would change one of them.
    int64_t Before = 0x1111;
    RegistryNode* BackLink = nullptr;
    int64_t After = 0x2222;
};
// The first field takes 8 bytes, which puts BackLink at offset 8. Adding or reordering fields
// stops the build here instead of letting the registry write over something else.
static_assert(offsetof(CallerRecord, BackLink) == RegistryBackLinkOffset);

class Registry : public ::testing::Test {
protected:
    void SetUp() override { ResetAncestorRegistry(); }
    void TearDown() override { FreeAncestorRegistry(); }

    // Fills one list box the given number of times and returns its names. Unsorted, they keep the
    // order of registration. The names are copied out because the list box ends with this call.
    std::vector<std::string> Fill(bool sorted, int times = 1)
    {
        TListBox list(nullptr);
        list.SetSorted(sorted);
        // FILLLIST takes the address of a variable that holds the list box, not the list box
        // itself.
        TCustomListBox* holder = &list;
        for (int i = 0; i < times; ++i)
            EXPECT_TRUE(FILLLIST(&holder));
        std::vector<std::string> names;
        for (int i = 0; i < list.Items()->Count(); ++i)
            names.push_back(list.Items()->Strings(i));
        return names;
    }
};

} // namespace

TEST_F(Registry, EmptyRegistryCountsNothingAndFillsNothing)
{
    EXPECT_EQ(GETLISTCOUNT(), 0);
    EXPECT_TRUE(Fill(false).empty());
    // TearDown frees once more after this, so freeing an empty registry has to work repeatedly.
    FreeAncestorRegistry();
    EXPECT_EQ(AncestorRegistry.Head, nullptr);
}

TEST_F(Registry, BuiltInEntriesAreTheTwentyOneAncestorsSortedWithTCustomControlTwice)
{
    BuildAncestorRegistry();
    EXPECT_EQ(GETLISTCOUNT(), 21);
    const std::vector<std::string> names = Fill(true);
    const std::vector<std::string> expected{
        "TControl",       "TCustomCheckBox", "TCustomComboBox",   "TCustomControl",  "TCustomControl",  "TCustomEdit",
        "TCustomGrid",    "TCustomGroupBox", "TCustomLabel",      "TCustomListBox",  "TCustomMaskEdit", "TCustomMemo",
        "TCustomOutline", "TCustomPanel",    "TCustomRadioGroup", "TGraphicControl", "THintWindow",     "TLabel",
        "TOutline",       "TPanel",          "TWinControl"};
    EXPECT_EQ(names, expected);

    // Registration order, indexes without gaps, no data on the built-in entries; the classes
    // told without the objects are theirs, in the same order.
    const std::array<TClass, 21> classes = BuiltInAncestorClasses();
    // Follows the forward links and checks at each node that the link back agrees: the node before
    // must point here, and the first node must be the head.
    int index = 0;
    for (RegistryNode* node = AncestorRegistry.Head; node; node = node->NextNode, ++index) {
        EXPECT_EQ(node->Index, index);
        EXPECT_EQ(node->Instance->ClassType(), classes[size_t(index)]);
        EXPECT_EQ(node->Data, nullptr);
        EXPECT_EQ(node->PrevNode ? node->PrevNode->NextNode : AncestorRegistry.Head, node);
        EXPECT_EQ(dynamic_cast<TComponent*>(node->Instance)->Owner(), nullptr);
    }
    EXPECT_EQ(AncestorRegistry.Head->Instance->ClassName(), "TControl");
    EXPECT_EQ(AncestorRegistry.Head->NextNode->Instance->ClassName(), "TCustomControl");
    EXPECT_EQ(AncestorRegistry.Tail->Instance->ClassName(), "TOutline");
}

TEST_F(Registry, EachItemCarriesItsOwnObject)
{
    BuildAncestorRegistry();
    TListBox list(nullptr);
    list.SetSorted(true);
    TCustomListBox* holder = &list;
    FILLLIST(&holder);
    // Sorting puts the two entries of the same name side by side and IndexOf finds the first, so
    // first + 1 is its twin. They must carry different objects.
    const int first = list.Items()->IndexOf("TCustomControl");
    ASSERT_GE(first, 0);
    EXPECT_NE(list.Items()->Objects(first), list.Items()->Objects(first + 1));
    EXPECT_EQ(list.Items()->Objects(first)->ClassName(), "TCustomControl");
}

TEST_F(Registry, AddingWithARecordWritesTheBackLinkAndAppendsLast)
{
    BuildAncestorRegistry();
    CallerRecord record;
    auto* object = new TTracked(nullptr);
    RegistryNode* node = ADDOBJECTTOLIST(object, &record);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(record.BackLink, node);
    EXPECT_EQ(record.Before, 0x1111);
    EXPECT_EQ(record.After, 0x2222);
    // The built-in entries hold indexes 0 to 20, so the next one is 21 and the count becomes 22.
    EXPECT_EQ(node->Index, 21);
    EXPECT_EQ(node->Data, &record);
    EXPECT_EQ(node->Instance, object);
    EXPECT_EQ(GETLISTCOUNT(), 22);
    EXPECT_EQ(Fill(false).back(), "TTracked");
}

TEST_F(Registry, ANullObjectAddsNothingAndLeavesTheRecordAlone)
{
    CallerRecord record;
    EXPECT_EQ(ADDOBJECTTOLIST(nullptr, &record), nullptr);
    EXPECT_EQ(record.BackLink, nullptr);
    EXPECT_EQ(GETLISTCOUNT(), 0);
}

TEST_F(Registry, FillingTwiceAddsEveryNameTwiceAndANullListIsRefused)
{
    ADDOBJECTTOLIST(new TTracked(nullptr), nullptr);
    // Filling does not clear the list box first, so one entry filled twice gives two names.
    EXPECT_EQ(Fill(false, 2), (std::vector<std::string>{"TTracked", "TTracked"}));
    EXPECT_FALSE(FILLLIST(nullptr));
    // Both levels can be null: the address passed in, and the list box pointer found there.
    TCustomListBox* none = nullptr;
    EXPECT_FALSE(FILLLIST(&none));
}

TEST_F(Registry, FreeingDestroysEveryObjectOnce)
{
    Destroyed = 0;
    for (int i = 0; i < 3; ++i)
        ADDOBJECTTOLIST(new TTracked(nullptr), nullptr);
    FreeAncestorRegistry();
    EXPECT_EQ(Destroyed, 3);
    EXPECT_EQ(GETLISTCOUNT(), 0);
}

TEST_F(Registry, TheCountIsCutToSixteenBits)
{
    // Indexes past 32767 only come from very many registrations; the count keeps the low bits.
    ADDOBJECTTOLIST(new TTracked(nullptr), nullptr);
    // Faking the last index stands in for thousands of registrations, as the count is that index
    // plus one. 65535 + 1 is 65536, whose low sixteen bits are 0; 32767 + 1 is 32768, which reads
    // as -32768 in a signed sixteen-bit number.
    AncestorRegistry.Tail->Index = 65535;
    EXPECT_EQ(GETLISTCOUNT(), 0);
    AncestorRegistry.Tail->Index = 32767;
    EXPECT_EQ(GETLISTCOUNT(), -32768);
}
