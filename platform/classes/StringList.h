// TStringList: a list of strings with attached objects, optionally kept sorted in the
// class library's case-insensitive order, announcing every change.
#pragma once

#include "platform/classes/Component.h"
#include "platform/classes/Strings.h"
#include "platform/rtl/Export.h"

#include <vector>

enum TDuplicates : uint8_t { dupIgnore, dupAccept, dupError };

class TAMRIX_PLATFORM_EXPORT TStringList : public TStrings {
public:
    TStringList() = default;

    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    int Count() const override { return static_cast<int>(FItems.size()); }
    std::string Strings(int index) const override;
    // EStringListError on a sorted list: the item would leave its place.
    void SetStrings(int index, const std::string& s) override;
    TObject* Objects(int index) const override;
    void SetObjects(int index, TObject* object) override;

    // On a sorted list the item goes to its place (after equal ones); a duplicate is
    // kept, ignored (answering the existing index) or refused, as Duplicates says.
    int Add(const std::string& s) override;
    // EStringListError on a sorted list.
    void Insert(int index, const std::string& s) override;
    void Delete(int index) override;
    void Clear() override;
    // EStringListError on a sorted list, whose order exchanging would break.
    void Exchange(int index1, int index2) override;
    int IndexOf(std::string_view s) const override;

    // Binary search of a sorted list: true with the first equal item's index, or false
    // with the index where s would go.
    bool Find(std::string_view s, int& index) const;
    virtual void Sort();

    bool Sorted() const { return FSorted; }
    void SetSorted(bool value);
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates value) { FDuplicates = value; }

    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;

protected:
    void SetUpdateState(bool updating) override;
    virtual void Changing();
    virtual void Changed();

private:
    struct TItem {
        std::string String;
        TObject* Object = nullptr;
    };
    void InsertItem(int index, const std::string& s);
    void CheckIndex(int index) const;

    std::vector<TItem> FItems;
    bool FSorted = false;
    TDuplicates FDuplicates = dupAccept;
};
