// TReader: reads the binary form stream, value by value and component by component.
#pragma once

#include "platform/classes/Filer.h"
#include "platform/rtl/Export.h"

#include <string>
#include <string_view>
#include <vector>

struct TFieldEntry;
struct TPropInfo;
class TObject;

class TAMRIX_PLATFORM_EXPORT TReader : public TFiler {
public:
    // Reading components -------------------------------------------------------------

    // Reads a whole form: the signature, the root and everything inside it. With root
    // nullptr the root is created from the class registry, else the stream's root must be
    // of root's class and is read into it. Loaded runs for every component read once the
    // whole form is in. On any error every component the reader made is destroyed (the
    // created root with it) before the error passes on.
    TComponent* ReadRootComponent(TComponent* root = nullptr);

    // The component being read into and the one that children read now belong inside.
    TComponent* Owner() const { return FOwner; }
    TComponent* Parent() const { return FParent; }

    // Reading values -------------------------------------------------------------------

    // Reads the bytes of data, which must outlive the reader.
    explicit TReader(std::string_view data);
    ~TReader() override;

    // For showing a stored form without the program it belongs to: the root may be of another
    // class than the one the data names, and a handler the root's class lacks stays unbound.
    bool Preview() const { return FPreview; }
    void SetPreview(bool value) { FPreview = value; }

    // Byte offset of the next byte to read.
    size_t Position() const { return FPosition; }
    bool AtEnd() const { return FPosition >= FData.size(); }

    void ReadSignature();

    // The tag of the next value, consumed or only looked at.
    TValueType ReadValue();
    TValueType NextValue();

    void ReadListBegin();
    void ReadListEnd();
    bool EndOfList();

    int32_t ReadInteger();
    bool ReadBoolean();
    double ReadFloat();
    std::string ReadString();
    // An identifier; False, True and nil read as those words.
    std::string ReadIdent();
    // A length-prefixed name as the stream stores class, component and property names.
    std::string ReadStr();
    // Binary data, after its vaBinary tag has been read.
    std::string ReadBinaryData();
    // The identifiers of a set, after its vaSet tag has been read.
    std::vector<std::string> ReadSetItems();

    // Passes over one whole value, nested lists included.
    void SkipValue();

    void DefineProperty(const std::string& name, const TReaderProc& readData, const TWriterProc& writeData,
                        bool hasData) override;

    // Raises EReadError naming the byte offset and what was being read.
    [[noreturn]] void ReadError(const std::string& message, size_t offset) const;
    [[noreturn]] void ReadError(const std::string& message) const { ReadError(message, FPosition); }

    // Nesting of lists and components, bounded by MaxFormNesting.
    void EnterNesting();
    void LeaveNesting();

private:
    struct Fixup {
        TObject* Instance;
        const TPropInfo* Prop;
        std::string Name;
        std::string Where;
        size_t Offset;
    };

    TComponent* CreateComponent(const std::string& className, TComponent* owner, size_t offset);
    void ReadComponentInto(TComponent* component);
    void ReadChild();
    // Sets the root's field of the component's name to it, as the form's class publishes it;
    // a component of another class than the field's is a read error at offset.
    void BindField(TComponent* component, size_t offset);
    // Every field the root's class publishes has its component, or EReadError names it.
    void CheckFields();
    std::string MissingField(const TFieldEntry& field) const;
    void ReadProperty(TPersistent* instance);
    void ReadPropValue(TPersistent* instance, const TPropInfo& prop);
    void ResolveFixups();
    void DestroyCreated();

    const uint8_t* Take(size_t count);
    uint8_t ReadByte() { return *Take(1); }
    uint32_t ReadUInt32();
    std::string ReadCounted(size_t count);
    [[noreturn]] void WrongValue(TValueType found, size_t offset, std::string_view expected) const;

    std::string_view FData;
    size_t FPosition = 0;
    int FNesting = 0;

    TComponent* FOwner = nullptr;
    TComponent* FParent = nullptr;
    std::vector<TComponent*> FLoaded;  // every component read, in reading order
    std::vector<TComponent*> FCreated; // those the reader made, to undo on error
    std::vector<Fixup> FFixups;
    // The property DefineProperties is asked about, and whether a reader took it.
    std::string FDefinedName;
    bool FDefinedRead = false;
    bool FPreview = false;
};
