// The example form of the repository loads through the real loader and shows what it
// promises: an ordered row, linked panels, a tiled bitmap.
#include "ElasticFixture.h"

namespace elastic_test {
namespace {

TEST(ExampleForm, LoadsAndArranges)
{
    // TAMRIX_FORM_PNG=picture.png keeps what it painted.
    std::unique_ptr<TComponent> form = LoadStoredForm("examples/ElasticDemo.txt");
    ASSERT_NE(dynamic_cast<TForm*>(form.get()), nullptr);

    auto find = [&](const char* name) { return dynamic_cast<TControl*>(form->FindComponent(name)); };
    EXPECT_LT(find("OKButton")->Left(), find("CancelButton")->Left());
    EXPECT_LT(find("CancelButton")->Left(), find("HelpButton")->Left());
    EXPECT_EQ(find("Cell4")->Top(), find("Cell6")->Top());
    auto* a = dynamic_cast<TKorElastic*>(find("LinkA"));
    auto* b = dynamic_cast<TKorElastic*>(find("LinkB"));
    EXPECT_EQ(b->LeftPartner(), a);
    EXPECT_EQ(a->RightElastic(), "LinkB");
    auto* tiled = dynamic_cast<TKorElastic*>(find("Tiled"));
    EXPECT_EQ(tiled->BitMap()->Width(), 16);
    EXPECT_EQ(tiled->BitMapAlign(), baTiled);
}

} // namespace
} // namespace elastic_test
