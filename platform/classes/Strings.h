// TStrings: the abstract list of strings with attached objects that controls' Items and
// Lines present; TStringList (StringList.h) is the stored one.
#pragma once

#include "platform/classes/Persistent.h"
#include "platform/rtl/Export.h"

#include <filesystem>
#include <string>
#include <string_view>

class TStream;

class TAMRIX_PLATFORM_EXPORT TStrings : public TPersistent {
public:
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    virtual int Count() const = 0;
    // EStringListError for an index out of range, in every indexed operation.
    virtual std::string Strings(int index) const = 0;
    virtual void SetStrings(int index, const std::string& s);
    // The object attached to an item; not owned by the list.
    virtual TObject* Objects(int index) const;
    virtual void SetObjects(int index, TObject* object);

    virtual int Add(const std::string& s);
    int AddObject(const std::string& s, TObject* object);
    void AddStrings(const TStrings* strings);
    virtual void Insert(int index, const std::string& s) = 0;
    void InsertObject(int index, const std::string& s, TObject* object);
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;
    virtual void Exchange(int index1, int index2);
    void Move(int curIndex, int newIndex);

    // Case-insensitive, as the class library compares; -1 when absent.
    virtual int IndexOf(std::string_view s) const;
    int IndexOfObject(const TObject* object) const;

    // Items of the form Name=Value.
    std::string Names(int index) const;
    int IndexOfName(std::string_view name) const;
    std::string Values(std::string_view name) const;
    // An empty value deletes the item.
    void SetValues(std::string_view name, const std::string& value);

    // The items, each ending with CR LF; setting splits at CR LF, LF or CR.
    std::string Text() const;
    void SetText(std::string_view text);

    void LoadFromStream(TStream* stream);
    void SaveToStream(TStream* stream) const;
    void LoadFromFile(const std::filesystem::path& fileName);
    void SaveToFile(const std::filesystem::path& fileName) const;

    bool Equals(const TStrings* strings) const;
    // Copies the items and objects of another TStrings.
    void Assign(TPersistent* source) override;
    // A stored form keeps the items as the list "Strings".
    void DefineProperties(TFiler* filer) override;

    // Changes between BeginUpdate and the matching EndUpdate are announced once.
    void BeginUpdate();
    void EndUpdate();

protected:
    virtual void SetUpdateState(bool updating);
    int UpdateCount() const { return FUpdateCount; }
    [[noreturn]] static void IndexError(int index);

private:
    int FUpdateCount = 0;
};
