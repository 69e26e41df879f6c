/*
 * Builds most of the list interface on the few operations a descendant must supply: Count,
 * Strings, Insert, Delete and Clear. Adding, moving, searching, Name=Value access, text and
 * streaming are composed from virtual calls, so they follow a descendant's own rules for placing
 * items. Edits of several steps, such as Assign and SetText, are bracketed by BeginUpdate and
 * EndUpdate, whose shared counter makes nested brackets act as one.
 */
#include "platform/classes/Strings.h"

#include "platform/classes/Reader.h"
#include "platform/classes/Streams.h"
#include "platform/classes/TypInfo.h"
#include "platform/classes/Writer.h"
#include "platform/rtl/SysUtils.h"

TClass TStrings::StaticClassType()
{
    // The null factory means the class cannot be instantiated. Both properties are public, so the
    // items are streamed through DefineProperties instead.
    static const TClassInfo info(
        "TStrings", "Classes", TPersistent::StaticClassType(), nullptr,
        {
            Public(Property("Count", IntegerTypeInfo, &TStrings::Count)),
            DefaultArray(ArrayProperty<TStrings, std::string, 1>(
                "Strings", StringTypeInfo, [](const TStrings& s, const auto& at) { return s.Strings(at[0]); },
                [](TStrings& s, const auto& at, std::string value) { s.SetStrings(at[0], value); },
                {[](const TStrings& s) { return int32_t(s.Count()); }})),
        });
    return &info;
}

void TStrings::IndexError(int index)
{
    throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
}

void TStrings::SetStrings(int index, const std::string& s)
{
    // Taken first, because Delete removes the item with its object, and the replacement must get
    // the same one.
    TObject* object = Objects(index);
    BeginUpdate();
    Delete(index);
    InsertObject(index, s, object);
    EndUpdate();
}

TObject* TStrings::Objects(int index) const
{
    if (index < 0 || index >= Count())
        IndexError(index);
    return nullptr;
}

void TStrings::SetObjects(int, TObject*) {}

int TStrings::Add(const std::string& s)
{
    int index = Count();
    Insert(index, s);
    return index;
}

int TStrings::AddObject(const std::string& s, TObject* object)
{
    // The index Add returns need not be the last: a sorted list picks the place, and when it
    // ignores a duplicate the object goes to the existing item.
    int index = Add(s);
    SetObjects(index, object);
    return index;
}

void TStrings::AddStrings(const TStrings* strings)
{
    BeginUpdate();
    for (int i = 0; i < strings->Count(); ++i)
        AddObject(strings->Strings(i), strings->Objects(i));
    EndUpdate();
}

void TStrings::InsertObject(int index, const std::string& s, TObject* object)
{
    Insert(index, s);
    SetObjects(index, object);
}

void TStrings::Exchange(int index1, int index2)
{
    BeginUpdate();
    std::string s = Strings(index1);
    TObject* object = Objects(index1);
    SetStrings(index1, Strings(index2));
    SetObjects(index1, Objects(index2));
    SetStrings(index2, s);
    SetObjects(index2, object);
    EndUpdate();
}

void TStrings::Move(int curIndex, int newIndex)
{
    if (curIndex == newIndex)
        return;
    BeginUpdate();
    std::string s = Strings(curIndex);
    TObject* object = Objects(curIndex);
    // newIndex counts in the list after this removal: moving 0 to 2 in A, B, C, D leaves B, C, D,
    // then gives B, C, A, D.
    Delete(curIndex);
    InsertObject(newIndex, s, object);
    EndUpdate();
}

int TStrings::IndexOf(std::string_view s) const
{
    for (int i = 0; i < Count(); ++i)
        if (AnsiCompareText(Strings(i), s) == 0)
            return i;
    return -1;
}

int TStrings::IndexOfObject(const TObject* object) const
{
    for (int i = 0; i < Count(); ++i)
        if (Objects(i) == object)
            return i;
    return -1;
}

std::string TStrings::Names(int index) const
{
    std::string s = Strings(index);
    // Only the first '=' separates, so "a=b=c" has the name "a" and the value "b=c".
    size_t eq = s.find('=');
    return eq == std::string::npos ? std::string() : s.substr(0, eq);
}

int TStrings::IndexOfName(std::string_view name) const
{
    for (int i = 0; i < Count(); ++i) {
        std::string s = Strings(i);
        size_t eq = s.find('=');
        if (eq != std::string::npos && AnsiCompareText(std::string_view(s).substr(0, eq), name) == 0)
            return i;
    }
    return -1;
}

std::string TStrings::Values(std::string_view name) const
{
    int i = IndexOfName(name);
    // The extra 1 steps over the '=', which IndexOfName has made sure is there.
    return i < 0 ? std::string() : Strings(i).substr(Names(i).size() + 1);
}

void TStrings::SetValues(std::string_view name, const std::string& value)
{
    int i = IndexOfName(name);
    if (value.empty()) {
        if (i >= 0)
            Delete(i);
        return;
    }
    std::string item = std::string(name) + "=" + value;
    if (i < 0)
        Add(item);
    else
        SetStrings(i, item);
}

std::string TStrings::Text() const
{
    std::string text;
    for (int i = 0; i < Count(); ++i)
        text += Strings(i) + "\r\n";
    return text;
}

void TStrings::SetText(std::string_view text)
{
    BeginUpdate();
    Clear();
    size_t start = 0;
    while (start < text.size()) {
        // For a, CR, LF, LF, b the first pass adds "a" and skips CR LF as one break, the second
        // adds an empty item, and the third adds "b". A final line break adds no extra item.
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        Add(std::string(text.substr(start, end - start)));
        start = end;
        if (start < text.size() && text[start] == '\r')
            ++start;
        if (start < text.size() && text[start] == '\n')
            ++start;
    }
    EndUpdate();
}

void TStrings::LoadFromStream(TStream* stream)
{
    int32_t size = stream->Size() - stream->Position();
    // Reads from the current position to the end; a position past the end gives a negative size,
    // taken as 0.
    std::string text(size_t(std::max(size, 0)), '\0');
    stream->ReadBuffer(text.data(), static_cast<int32_t>(text.size()));
    SetText(text);
}

void TStrings::SaveToStream(TStream* stream) const
{
    std::string text = Text();
    stream->WriteBuffer(text.data(), static_cast<int32_t>(text.size()));
}

void TStrings::LoadFromFile(const std::filesystem::path& fileName)
{
    TFileStream file(fileName, fmOpenRead);
    LoadFromStream(&file);
}

void TStrings::SaveToFile(const std::filesystem::path& fileName) const
{
    TFileStream file(fileName, fmCreate);
    SaveToStream(&file);
}

bool TStrings::Equals(const TStrings* strings) const
{
    if (Count() != strings->Count())
        return false;
    // Compares exactly, so case counts here, unlike in IndexOf; attached objects are not compared.
    for (int i = 0; i < Count(); ++i)
        if (Strings(i) != strings->Strings(i))
            return false;
    return true;
}

void TStrings::Assign(TPersistent* source)
{
    auto* strings = dynamic_cast<TStrings*>(source);
    if (!strings) {
        TPersistent::Assign(source);
        return;
    }
    // Clear below would empty the source as well if it were this list.
    if (strings == this)
        return;
    BeginUpdate();
    Clear();
    AddStrings(strings);
    EndUpdate();
}

void TStrings::BeginUpdate()
{
    // The hook runs while the count is still 0, and in EndUpdate once it is back to 0, because
    // TStringList fires its events only at a count of 0.
    if (FUpdateCount == 0)
        SetUpdateState(true);
    ++FUpdateCount;
}

void TStrings::EndUpdate()
{
    if (FUpdateCount > 0 && --FUpdateCount == 0)
        SetUpdateState(false);
}

void TStrings::SetUpdateState(bool) {}

void TStrings::DefineProperties(TFiler* filer)
{
    filer->DefineProperty(
        "Strings",
        [this](TReader* reader) {
            reader->ReadListBegin();
            BeginUpdate();
            try {
                Clear();
                while (!reader->EndOfList())
                    Add(reader->ReadString());
            } catch (...) {
                // A failed read must still close the update, or the count would stay above 0 and
                // later changes would go unannounced.
                EndUpdate();
                throw;
            }
            EndUpdate();
            reader->ReadListEnd();
        },
        [this](TWriter* writer) {
            writer->WriteListBegin();
            for (int i = 0; i < Count(); ++i)
                writer->WriteString(Strings(i));
            writer->WriteListEnd();
        },
        Count() > 0);
}
