// The common ground of form streaming: the value tags of the binary form stream, the
// filer base class that TReader and TWriter share, and where in a form an error occurred.
#pragma once

#include "platform/rtl/Export.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TComponent;
class TPersistent;
class TReader;
class TWriter;

// The tag byte in front of every value of a binary form stream.
enum TValueType : uint8_t {
    vaNull = 0, // end of a list, of a property list or of a child list
    vaList = 1, // values up to a vaNull
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5, // 80-bit floating point
    vaString = 6,   // length byte and up to 255 characters
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaBinary = 10,  // 32-bit length and that many bytes
    vaSet = 11,     // identifiers up to an empty one
    vaLString = 12, // 32-bit length and that many characters
    vaNil = 13,
};

// Highest tag this stream format knows.
constexpr uint8_t vaLastValueType = vaNil;

// What a form stream starts with.
inline constexpr std::string_view FilerSignature = "TPF0";

// Components inside components and lists inside lists together may nest this deep.
// Deeper nesting is taken as a damaged stream rather than followed into exhaustion.
constexpr int MaxFormNesting = 64;

// A readable name of a value tag, for messages.
std::string ValueTypeName(uint8_t valueType);

// Conversions between a double and the 10-byte little-endian extended format that
// the stream stores. ExtendedToDouble returns false for NaN, infinities and values
// beyond the range of a double.
void DoubleToExtended(double value, uint8_t out[10]);
bool ExtendedToDouble(const uint8_t in[10], double& value);

// Where reading or writing stands inside a form: the names of the components from the
// root down and the property being handled, so that every error can say what it was at.
class TAMRIX_PLATFORM_EXPORT TFormPath {
public:
    void Enter(std::string componentName, std::string className);
    void Leave();
    void SetProperty(std::string propertyName) { FProperty = std::move(propertyName); }
    int Depth() const { return static_cast<int>(FComponents.size()); }

    // "Form1.Panel1.Caption"; a component without a name shows as its class.
    std::string Describe() const;
    // " while reading Form1.Panel1.Caption", or nothing when nothing is being read yet.
    std::string Suffix(std::string_view verb) const;

private:
    std::vector<std::string> FComponents;
    std::string FProperty;
};

using TReaderProc = std::function<void(TReader* reader)>;
using TWriterProc = std::function<void(TWriter* writer)>;

// What TReader and TWriter share: the root of the form being handled and the hook through
// which a persistent object streams data of its own beside its published properties.
class TAMRIX_PLATFORM_EXPORT TFiler {
public:
    TFiler() = default;
    TFiler(const TFiler&) = delete;
    TFiler& operator=(const TFiler&) = delete;
    virtual ~TFiler();

    // Called from TPersistent::DefineProperties: the reader side calls ReadData when the
    // stream holds a property of that name; the writer side calls WriteData when HasData.
    virtual void DefineProperty(const std::string& name, const TReaderProc& readData, const TWriterProc& writeData,
                                bool hasData) = 0;

    TComponent* Root() const { return FRoot; }
    void SetRoot(TComponent* root) { FRoot = root; }

    TFormPath& Path() { return FPath; }
    const TFormPath& Path() const { return FPath; }

protected:
    TComponent* FRoot = nullptr;
    TFormPath FPath;
};
