/*
 * Supplies what reading and writing forms have in common: names for value tags, conversion between
 * double and 10-byte extended numbers, and the path that tells where in a form an error arose. A
 * finite double survives the trip to extended and back unchanged, the sign of zero included. The
 * path grows and shrinks through Enter and Leave as components open and close.
 */
#include "platform/classes/Filer.h"

#include <cmath>
#include <cstring>

TFiler::~TFiler() = default;

std::string ValueTypeName(uint8_t valueType)
{
    // Indexed by tag, so the order must follow TValueType and the last entry must be that of
    // vaLastValueType.
    static const char* const names[] = {
        "end of list", "list",       "8-bit integer", "16-bit integer", "32-bit integer", "floating point number",
        "string",      "identifier", "False",         "True",           "binary data",    "set",
        "long string", "nil",
    };
    if (valueType <= vaLastValueType)
        return names[valueType];
    return "unknown value type " + std::to_string(valueType);
}

void DoubleToExtended(double value, uint8_t out[10])
{
    std::memset(out, 0, 10);
    uint16_t signAndExponent = std::signbit(value) ? 0x8000 : 0;
    value = std::fabs(value);
    if (value != 0) {
        int exponent = 0;
        double fraction = std::frexp(value, &exponent); // value = fraction * 2^exponent, fraction in [0.5, 1)
        // The extended format keeps its integer bit explicitly: the 64-bit mantissa is
        // fraction * 2^64 and the biased exponent counts from 1.0 = 2^0.
        auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 64));
        // For 1.0 frexp gives 0.5 and exponent 1, so the mantissa is 2^63 and the biased exponent
        // 16383: seven zero bytes, then 80 FF 3F in hexadecimal.
        signAndExponent |= static_cast<uint16_t>(exponent - 1 + 16383);
        for (int i = 0; i < 8; ++i)
            out[i] = static_cast<uint8_t>(mantissa >> (8 * i));
    }
    out[8] = static_cast<uint8_t>(signAndExponent);
    out[9] = static_cast<uint8_t>(signAndExponent >> 8);
}

bool ExtendedToDouble(const uint8_t in[10], double& value)
{
    uint64_t mantissa = 0;
    for (int i = 0; i < 8; ++i)
        mantissa |= static_cast<uint64_t>(in[i]) << (8 * i);
    const unsigned signAndExponent = in[8] | (in[9] << 8);
    const int exponent = static_cast<int>(signAndExponent & 0x7FFF);
    if (exponent == 0x7FFF)
        return false; // infinity or NaN
    // The mantissa is taken as an integer with 63 bits below its top one, hence the extra 63: 2^63
    // with exponent 16383 gives 2^63 * 2^-63 = 1.0. Too large a value becomes infinity and is
    // refused next; one too small becomes zero and succeeds.
    double result = std::ldexp(static_cast<double>(mantissa), exponent - 16383 - 63);
    if (!std::isfinite(result))
        return false;
    value = (signAndExponent & 0x8000) ? -result : result;
    return true;
}

void TFormPath::Enter(std::string componentName, std::string className)
{
    FComponents.push_back(componentName.empty() ? className : std::move(componentName));
    // A property name belongs to the innermost component, so entering another drops it, and Leave
    // does not bring it back.
    FProperty.clear();
}

void TFormPath::Leave()
{
    if (!FComponents.empty())
        FComponents.pop_back();
    FProperty.clear();
}

std::string TFormPath::Describe() const
{
    std::string text;
    for (const std::string& name : FComponents) {
        if (!text.empty())
            text += '.';
        text += name;
    }
    if (!FProperty.empty()) {
        if (!text.empty())
            text += '.';
        text += FProperty;
    }
    return text;
}

std::string TFormPath::Suffix(std::string_view verb) const
{
    std::string where = Describe();
    if (where.empty())
        return {};
    return " while " + std::string(verb) + " " + where;
}
