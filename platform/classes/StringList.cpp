/*
 * Stores strings with attached object pointers in one vector and, when sorted, keeps that vector
 * in AnsiCompareText order so that lookup and adding can use a binary search. Each edit of the
 * items runs between Changing and Changed, which fire the events only while the inherited update
 * count is zero. Index and sorted-list checks come before Changing, so a refused call announces
 * nothing.
 */
#include "platform/classes/StringList.h"

#include "platform/classes/TypInfo.h"
#include "platform/rtl/SysUtils.h"

#include <algorithm>

TClass TStringList::StaticClassType()
{
    static const TClassInfo info("TStringList", "Classes", TStrings::StaticClassType(), FactoryOf<TStringList>(), {});
    return &info;
}

[[noreturn]] static void SortedListError() { throw EStringListError("Operation not allowed on sorted string list"); }

void TStringList::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        IndexError(index);
}

std::string TStringList::Strings(int index) const
{
    CheckIndex(index);
    return FItems[size_t(index)].String;
}

void TStringList::SetStrings(int index, const std::string& s)
{
    if (FSorted)
        SortedListError();
    CheckIndex(index);
    Changing();
    FItems[size_t(index)].String = s;
    Changed();
}

TObject* TStringList::Objects(int index) const
{
    CheckIndex(index);
    return FItems[size_t(index)].Object;
}

void TStringList::SetObjects(int index, TObject* object)
{
    CheckIndex(index);
    Changing();
    FItems[size_t(index)].Object = object;
    Changed();
}

// The search relies on the items already being in AnsiCompareText order, which is not checked
// here. In "a", "B", "b", "c", searching "b" gives index 1 and true, while "bb" gives 3 and false.
bool TStringList::Find(std::string_view s, int& index) const
{
    auto less = [](const TItem& item, std::string_view key) { return AnsiCompareText(item.String, key) < 0; };
    auto it = std::lower_bound(FItems.begin(), FItems.end(), s, less);
    index = static_cast<int>(it - FItems.begin());
    return it != FItems.end() && AnsiCompareText(it->String, s) == 0;
}

int TStringList::Add(const std::string& s)
{
    // Duplicates is consulted only on a sorted list; an unsorted one appends equal strings freely.
    if (!FSorted) {
        int index = Count();
        InsertItem(index, s);
        return index;
    }
    int index;
    if (Find(s, index)) {
        if (FDuplicates == dupIgnore)
            return index;
        if (FDuplicates == dupError)
            throw EStringListError("String list does not allow duplicates");
        // After the equal items, so equal strings keep the order they were added in.
        while (index < Count() && AnsiCompareText(FItems[size_t(index)].String, s) == 0)
            ++index;
    }
    InsertItem(index, s);
    return index;
}

void TStringList::Insert(int index, const std::string& s)
{
    if (FSorted)
        SortedListError();
    // Count itself is allowed here, unlike in CheckIndex, and appends.
    if (index < 0 || index > Count())
        IndexError(index);
    InsertItem(index, s);
}

void TStringList::InsertItem(int index, const std::string& s)
{
    Changing();
    FItems.insert(FItems.begin() + index, TItem{s, nullptr});
    Changed();
}

void TStringList::Delete(int index)
{
    CheckIndex(index);
    Changing();
    FItems.erase(FItems.begin() + index);
    Changed();
}

void TStringList::Clear()
{
    // Clearing an empty list announces nothing.
    if (FItems.empty())
        return;
    Changing();
    FItems.clear();
    Changed();
}

void TStringList::Exchange(int index1, int index2)
{
    if (FSorted)
        SortedListError();
    CheckIndex(index1);
    CheckIndex(index2);
    Changing();
    std::swap(FItems[size_t(index1)], FItems[size_t(index2)]);
    Changed();
}

int TStringList::IndexOf(std::string_view s) const
{
    if (!FSorted)
        return TStrings::IndexOf(s);
    int index;
    return Find(s, index) ? index : -1;
}

void TStringList::Sort()
{
    Changing();
    // Stable, so strings that compare equal, such as "b" and "B", keep their relative order.
    std::stable_sort(FItems.begin(), FItems.end(),
                     [](const TItem& a, const TItem& b) { return AnsiCompareText(a.String, b.String) < 0; });
    Changed();
}

void TStringList::SetSorted(bool value)
{
    if (value == FSorted)
        return;
    // Sorting comes before the flag is set, since Add and IndexOf rely on the order once FSorted
    // is true. Turning the flag off leaves the items where they are.
    if (value)
        Sort();
    FSorted = value;
}

void TStringList::SetUpdateState(bool updating)
{
    if (updating)
        Changing();
    else
        Changed();
}

void TStringList::Changing()
{
    if (UpdateCount() == 0 && OnChanging)
        OnChanging(this);
}

void TStringList::Changed()
{
    if (UpdateCount() == 0 && OnChange)
        OnChange(this);
}
