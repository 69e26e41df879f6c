/*
 * Checks the run-time type tables of the graphics classes against the class library's published
 * properties, and then uses those tables on live objects. The first test only compares metadata:
 * property names with their type names, unit names and descent. The second creates a font through
 * its class reference and writes and reads it through property records, so each value set one way
 * must show up the other way.
 */
#include <gtest/gtest.h>

#include "platform/classes/TypInfo.h"
#include "platform/graphics/Graphics.h"

namespace {

// Turns each property into "Name: Type" text, so that a failed comparison prints readable lists.
// The order of GetPropList is kept, so an expected list must name the properties in that same
// order.
std::vector<std::string> Published(TClass cls)
{
    std::vector<std::string> list;
    for (const TPropInfo* prop : GetPropList(cls))
        list.push_back(prop->Name + ": " + std::string(prop->PropType->Name));
    return list;
}

} // namespace

TEST(GraphicsTypInfo, PublishedPropertiesAsTheClassLibraryHasThem)
{
    EXPECT_EQ(Published(TFont::StaticClassType()),
              (std::vector<std::string>{"Color: TColor", "Height: Integer", "Name: TFontName", "Pitch: TFontPitch",
                                        "Size: Integer", "Style: TFontStyles"}));
    EXPECT_EQ(Published(TPen::StaticClassType()),
              (std::vector<std::string>{"Color: TColor", "Style: TPenStyle", "Width: Integer"}));
    EXPECT_EQ(Published(TBrush::StaticClassType()), (std::vector<std::string>{"Color: TColor", "Style: TBrushStyle"}));
    EXPECT_EQ(Published(TCanvas::StaticClassType()),
              (std::vector<std::string>{"Brush: TBrush", "CopyMode: TCopyMode", "Font: TFont", "Pen: TPen"}));
    for (TClass cls : {TFont::StaticClassType(), TPen::StaticClassType(), TBitmap::StaticClassType(),
                       TPicture::StaticClassType(), TCanvas::StaticClassType()}) {
        SCOPED_TRACE(cls->ClassName());
        EXPECT_EQ(cls->UnitName(), "Graphics");
        EXPECT_TRUE(cls->InheritsFrom(TPersistent::StaticClassType()));
    }
    EXPECT_TRUE(TBitmap::StaticClassType()->InheritsFrom(TGraphic::StaticClassType()));
    EXPECT_FALSE(TGraphic::StaticClassType()->CanCreate());
    EXPECT_EQ(TFontTypeInfo.ClassRef(), TFont::StaticClassType());
}

TEST(GraphicsTypInfo, PropertiesReadAndWriteThroughTheTables)
{
    std::unique_ptr<TObject> object(TFont::StaticClassType()->CreateInstance());
    auto* font = dynamic_cast<TFont*>(object.get());
    ASSERT_NE(font, nullptr);
    const TPropInfo& style = *GetPropInfo(font, "Style");
    // A set property travels as an ordinal whose bits are its elements, which is why the order
    // they are listed in makes no difference to the comparison below.
    SetOrdProp(font, style, int32_t(TFontStyles{fsBold, fsUnderline}.Mask()));
    EXPECT_EQ(font->Style(), (TFontStyles{fsUnderline, fsBold}));
    SetOrdProp(font, *GetPropInfo(font, "Color"), clBtnFace);
    // The lower-case name must find the same record: property lookup ignores case.
    EXPECT_EQ(GetOrdProp(font, *GetPropInfo(font, "color")), clBtnFace);
    SetStrProp(font, *GetPropInfo(font, "Name"), "Arial");
    EXPECT_EQ(font->Name(), "Arial");
    // Height carries the size, so Size is never written.
    EXPECT_FALSE(GetPropInfo(font, "Size")->IsStored(font));
    EXPECT_TRUE(GetPropInfo(font, "Height")->IsStored(font));
    EXPECT_EQ(GetEnumName(TPenStyleTypeInfo, psInsideFrame), "psInsideFrame");
    EXPECT_EQ(GetEnumValue(TBrushStyleTypeInfo, "bsClear"), bsClear);

    TBitmap bitmap;
    TObject* canvasFont = GetObjectProp(bitmap.Canvas(), *GetPropInfo(bitmap.Canvas(), "Font"));
    // The object property answers the canvas's own font, the same pointer as the accessor, not a
    // copy.
    EXPECT_EQ(canvasFont, bitmap.Canvas()->Font());
}
