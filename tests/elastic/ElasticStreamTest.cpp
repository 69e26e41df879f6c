// The child order in form streams: the compact bytes, the empty list, reading back, lists
// longer than the order holds, and entries that name no child.
#include "ElasticFixture.h"

#include "platform/rtl/SysUtils.h"

namespace elastic_test {
namespace {

using Stream = ElasticTest;

const std::string CtOrd210("\x05"
                           "CtOrd\x01\x02\x02\x02\x01\x02\x00\x00",
                           14);

TEST_F(Stream, OrderIsWrittenInTheCompactFormAfterThePublishedProperties)
{
    ReadOrder(Panel, "2, 1, 0");
    const std::string binary = WriteBinary(Panel);
    // The order list, then the end of the property list and of the (empty) child list.
    ASSERT_GE(binary.size(), CtOrd210.size() + 2);
    EXPECT_EQ(binary.substr(binary.size() - CtOrd210.size() - 2), CtOrd210 + std::string("\0\0", 2));
    const std::string text = WriteText(Panel);
    EXPECT_TRUE(text.ends_with("  CtOrd = (2, 1, 0)\nend\n")) << text;
}

TEST_F(Stream, ReadsBackWithItsCount)
{
    ReadOrder(Panel, "2, 1, 0");
    EXPECT_EQ(Panel->OrderCount(), 3);
    EXPECT_EQ(Panel->OrderEntry(0), 2);
    EXPECT_EQ(Panel->OrderEntry(2), 0);
    EXPECT_EQ(Panel->OrderEntry(3), TKorElastic::OrderEnd);

    TKorElastic copy(nullptr);
    ReadText(WriteText(Panel), &copy);
    EXPECT_EQ(copy.OrderCount(), 3);
    EXPECT_EQ(copy.OrderEntry(0), 2);

    TKorElastic fresh(nullptr), empty(nullptr);
    fresh.SetName("F");
    ReadText(WriteText(&fresh), &empty);
    EXPECT_EQ(empty.OrderCount(), 0);
    EXPECT_EQ(empty.OrderEntry(0), TKorElastic::OrderEnd);
}

TEST_F(Stream, ListLongerThanTheOrderKeepsTheFirstHundredAndReadsOn)
{
    std::string items;
    for (int i = 0; i < 101; ++i)
        items += std::to_string(i % 50) + " ";
    ReadText("object Panel: TKorElastic\n  CtOrd = (" + items + ")\n  NumCols = 7\nend\n", Panel);
    EXPECT_EQ(Panel->OrderCount(), TKorElastic::MaxOrder);
    EXPECT_EQ(Panel->OrderEntry(99), 49);
    EXPECT_EQ(Panel->NumCols(), 7) << "what follows the list is still read";
}

// Any byte can come from a stream: negative entries and repeats are dropped at the next
// paint, never used as child indices; 255 is the end marker.
TEST_F(Stream, EntriesThatNameNoChildAreDroppedAtThePaint)
{
    struct Case {
        std::string Items;
        std::vector<int> Order;
    };
    const Case cases[] = {
        {"-2, 1, -128, 0", {1, 0, 2}}, {"127, 2, 3", {2, 0, 1}}, {"1, 1, 0", {1, 0, 2}},
        {"2, 255, 0", {2, 0, 1}},      {"300, 0", {0, 1, 2}}, // the low byte of 300 is 44: past the children
    };
    AddChildren(Panel, 3);
    for (const Case& c : cases) {
        ReadOrder(Panel, c.Items);
        Paint(Panel);
        ASSERT_EQ(Panel->OrderCount(), 3) << c.Items;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(Panel->OrderEntry(k), c.Order[size_t(k)]) << c.Items << " entry " << k;
        EXPECT_EQ(Panel->OrderEntry(3), TKorElastic::OrderEnd) << c.Items;
    }
}

} // namespace
} // namespace elastic_test

namespace elastic_test {
namespace {

TEST_F(Stream, BitmapTravelsWithTheStoredForm)
{
    TBitmap picture;
    picture.SetWidth(3);
    picture.SetHeight(2);
    picture.Canvas()->SetPixels(2, 1, clRed);
    Panel->SetBitMap(&picture);
    Panel->SetBitMapAlign(baTiled);
    const std::string text = WriteText(Panel);
    EXPECT_NE(text.find("BitMap.Data = {"), std::string::npos) << text;

    TKorElastic copy(nullptr);
    ReadText(text, &copy);
    EXPECT_EQ(copy.BitMap()->Width(), 3);
    EXPECT_EQ(copy.BitMap()->Height(), 2);
    EXPECT_EQ(ColorToRGB(copy.BitMap()->Canvas()->Pixels(2, 1)), ColorToRGB(clRed));
    EXPECT_EQ(copy.BitMapAlign(), baTiled) << "the picture is read before its placement";

    // Data whose length prefix does not match what follows is a damaged form.
    std::string damaged = text;
    const size_t digit = damaged.find_first_of("0123456789ABCDEF", damaged.find("BitMap.Data = {") + 15);
    damaged[digit + 1] = damaged[digit + 1] == '0' ? '1' : '0';
    TKorElastic other(nullptr);
    EXPECT_THROW(ReadText(damaged, &other), EReadError);
}

} // namespace
} // namespace elastic_test
