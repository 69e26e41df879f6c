// TWriter: writes the binary form stream, value by value and component by component.
#pragma once

#include "platform/classes/Filer.h"
#include "platform/rtl/Export.h"

#include <string>
#include <string_view>
#include <vector>

struct TPropInfo;

class TAMRIX_PLATFORM_EXPORT TWriter : public TFiler {
public:
    // Writing components -------------------------------------------------------------

    // The whole form: the signature, then root with its properties and its children.
    void WriteRootComponent(TComponent* root);
    // One component: class, name, the published properties that differ from their stream
    // defaults, those of DefineProperties, then the children that GetChildren hands it.
    void WriteComponent(TComponent* component);
    // The properties of instance, their names prefixed by the path to it ("Font.").
    void WriteProperties(TPersistent* instance);

    // Writing values -------------------------------------------------------------------

    // Writes into a buffer of its own, read back with Data().
    TWriter();
    ~TWriter() override;

    const std::string& Data() const { return FData; }
    std::string TakeData() { return std::move(FData); }

    void WriteSignature();
    void WriteValue(TValueType value);

    void WriteListBegin() { WriteValue(vaList); }
    void WriteListEnd() { WriteValue(vaNull); }

    // The smallest of the 8-, 16- and 32-bit forms that holds the value.
    void WriteInteger(int32_t value);
    void WriteBoolean(bool value);
    void WriteFloat(double value);
    // A string of more than 255 characters is written as a long string.
    void WriteString(std::string_view value);
    // False, True and nil (in any case) are written as their own tags.
    void WriteIdent(std::string_view ident);
    // A length-prefixed name of at most 255 characters.
    void WriteStr(std::string_view text);
    void WriteBinary(std::string_view data);
    void WriteSet(const std::vector<std::string>& items);

    void DefineProperty(const std::string& name, const TReaderProc& readData, const TWriterProc& writeData,
                        bool hasData) override;

    // Raises EWriteError naming what was being written.
    [[noreturn]] void WriteError(const std::string& message) const;

private:
    void WriteProperty(TPersistent* instance, const TPropInfo& prop);
    void WritePropName(const std::string& name);

    void WriteBytes(const void* bytes, size_t count);
    void WriteUInt32(uint32_t value);

    std::string FData;
    std::string FPropPath; // "Font." while the properties of a class property are written
};
