// A string list in a stored form: the items travel as the extra property "Strings".
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/ComponentStream.h"
#include "platform/classes/FormStream.h"
#include "platform/classes/Streams.h"
#include "platform/controls/StdCtrls.h"
#include "platform/rtl/SysUtils.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<TListBox> Load(const std::string& text) {
    RegisterClass(TListBox::StaticClassType());
    TMemoryStream stream;
    const std::string binary = ObjectTextToBinary(text);
    stream.WriteBuffer(binary.data(), static_cast<int32_t>(binary.size()));
    stream.SetPosition(0);
    return std::unique_ptr<TListBox>(dynamic_cast<TListBox*>(ReadComponent(stream)));
}

std::string Store(TListBox& list) {
    TMemoryStream stream;
    WriteComponent(stream, &list);
    return ObjectBinaryToText(std::string_view(static_cast<const char*>(stream.Memory()), stream.Size()));
}

}  // namespace

TEST(StringsInStoredForms, ItemsReadAndWriteAsAListOfStrings) {
    const std::string text =
        "object List1: TListBox\n"
        "  Items.Strings = (\n"
        "    'Alpha'\n"
        "    'it''s'\n"
        "    '')\n"
        "end\n";
    std::unique_ptr<TListBox> list = Load(text);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Items()->Count(), 3);
    EXPECT_EQ(list->Items()->Strings(0), "Alpha");
    EXPECT_EQ(list->Items()->Strings(1), "it's");
    EXPECT_EQ(list->Items()->Strings(2), "");
    const std::string items = "  Items.Strings = (\n    'Alpha'\n    'it''s'\n    '')\n";
    EXPECT_NE(Store(*list).find(items), std::string::npos) << Store(*list);
}

TEST(StringsInStoredForms, AnEmptyListIsNotWrittenAndAWrongValueIsRefused) {
    std::unique_ptr<TListBox> list = Load("object List1: TListBox\nend\n");
    ASSERT_TRUE(list);
    EXPECT_EQ(Store(*list).find("Items"), std::string::npos);
    EXPECT_THROW(Load("object List1: TListBox\n  Items.Strings = (\n    1)\nend\n"), EReadError);
    EXPECT_THROW(Load("object List1: TListBox\n  Items.Strings = 'x'\nend\n"), EReadError);
}
