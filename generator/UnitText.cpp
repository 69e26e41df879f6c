/*
 * Lets the stream-based unit writer fill a string: the sink appends each write to it, so
 * WriteUnitText does all the composing and nothing here depends on the unit's layout.
 */
#include "generator/UnitText.h"

namespace {

// The unit's bytes kept in a string, for a caller that holds the whole text.
class StringSink : public TIStream {
public:
    explicit StringSink(std::string& text) : FText(text) {}
    int32_t Read(void*, int32_t) override { return 0; }
    int32_t Write(const void* buffer, int32_t count) override
    {
        FText.append(static_cast<const char*>(buffer), static_cast<size_t>(count));
        return count;
    }
    int32_t Seek(int32_t, int16_t) override { return static_cast<int32_t>(FText.size()); }
    int32_t GetModifyTime() override { return 0; }
    void SetModifyTime(int32_t) override {}
    void Flush() override {}

private:
    std::string& FText;
};

} // namespace

std::string UnitTextOf(const ComponentDescription& description, const std::string& createdOn,
                       const std::string& lastUpdate)
{
    std::string text;
    StringSink sink(text);
    int asked = 0;
    // The first date asked for gets createdOn and each later one lastUpdate, so this relies on the
    // banner showing its creation date first.
    WriteUnitText(sink, description, [&]() -> const std::string& { return asked++ == 0 ? createdOn : lastUpdate; });
    return text;
}
