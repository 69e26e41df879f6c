// The example form of the repository loads through the real loader and shows what it
// promises: an ordered row, linked panels, a tiled bitmap.
#include "ElasticFixture.h"

#include "platform/vcl/ClassRegistry.h"
#include "platform/vcl/Forms.h"

#include <fstream>
#include <sstream>

namespace elastic_test {
namespace {

TEST(ExampleForm, LoadsAndArranges)
{
    ResetWindowSystem();
    RegisterClasses({TForm::StaticClassType(), TButton::StaticClassType(), TCheckBox::StaticClassType(),
                     TEdit::StaticClassType(), TLabel::StaticClassType()});
    std::ifstream file(TAMRIX_SOURCE_DIR "/examples/ElasticDemo.txt");
    std::stringstream text;
    text << file.rdbuf();
    std::unique_ptr<TComponent> form(ReadText(text.str()));
    auto* root = dynamic_cast<TForm*>(form.get());
    ASSERT_NE(root, nullptr);
    TBitmap picture;
    picture.SetWidth(root->Width());
    picture.SetHeight(root->Height());
    root->PaintTo(picture.Canvas(), 0, 0);
    if (const char* out = std::getenv("TAMRIX_EXAMPLE_PNG"))
        picture.SaveToPNGFile(out);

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
    ResetWindowSystem();
}

} // namespace
} // namespace elastic_test
