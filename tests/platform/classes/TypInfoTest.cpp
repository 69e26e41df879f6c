#include "platform/classes/Component.h"
#include "platform/classes/TypInfo.h"
#include "platform/rtl/SysUtils.h"

#include <gtest/gtest.h>

namespace {

enum TShade : uint8_t { shLight, shDark };
constexpr std::string_view ShadeNames[] = {"shLight", "shDark"};
constexpr TTypeInfo TShadeTypeInfo{tkEnumeration, "TShade", "TypInfoTest", otUByte, 0, 1, ShadeNames};
using TShades = TSet<TShade>;
constexpr TTypeInfo TShadesTypeInfo{tkSet, "TShades", "TypInfoTest", otUByte, 0, 0, {}, &TShadeTypeInfo};

class TBase : public TComponent {
public:
    using TComponent::TComponent;
    static TClass StaticClassType()
    {
        static const TClassInfo info("TBase", "Base", TComponent::StaticClassType(), FactoryOf<TBase>(),
                                     {
                                         Property("Width", IntegerTypeInfo, &TBase::Width, &TBase::SetWidth),
                                         Property("Shade", TShadeTypeInfo, &TBase::Shade, &TBase::SetShade),
                                     });
        return &info;
    }
    TClass ClassType() const override { return StaticClassType(); }

    int16_t Width() const { return FWidth; }
    void SetWidth(int16_t value) { FWidth = value; }
    TShade Shade() const { return FShade; }
    void SetShade(TShade value) { FShade = value; }

private:
    int16_t FWidth = 0;
    TShade FShade = shLight;
};

class TDerived : public TBase {
public:
    using TBase::TBase;
    static TClass StaticClassType()
    {
        static const TClassInfo info(
            "TDerived", "Derived", TBase::StaticClassType(), FactoryOf<TDerived>(),
            {
                Property("Caption", TCaptionTypeInfo, &TDerived::Caption, &TDerived::SetCaption),
                // redeclared with a default
                Property("Width", IntegerTypeInfo, &TBase::Width, &TBase::SetWidth, DefaultValue(50)),
                Property("Shades", TShadesTypeInfo, &TDerived::Shades, &TDerived::SetShades),
                Property("OnClick", TNotifyEventTypeInfo, &TDerived::Click, &TDerived::SetClick),
                Property("Self", TCaptionTypeInfo, &TDerived::Caption),
                PropertyOfType("Font", TCaptionTypeInfo),
            });
        return &info;
    }
    TClass ClassType() const override { return StaticClassType(); }

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& value) { FCaption = value; }
    TShades Shades() const { return FShades; }
    void SetShades(TShades value) { FShades = value; }
    const TNotifyEvent& Click() const { return OnClick; }
    void SetClick(const TNotifyEvent& value) { OnClick = value; }
    TNotifyEvent OnClick;

private:
    std::string FCaption;
    TShades FShades;
};

std::vector<std::string> Names(TClass cls)
{
    std::vector<std::string> names;
    for (const TPropInfo* p : GetPropList(cls))
        names.push_back(p->Name);
    return names;
}

} // namespace

TEST(TypInfo, PropertiesRunFromAncestorToDescendantRedeclaredOnce)
{
    EXPECT_EQ(Names(TDerived::StaticClassType()),
              (std::vector<std::string>{"Name", "Tag", "Width", "Shade", "Caption", "Shades", "OnClick", "Self", "Font"}));
    const TPropInfo* width = GetPropInfo(TDerived::StaticClassType(), "WIDTH");
    EXPECT_EQ(width->Default.Kind, TStreamDefault::sdValue);
    EXPECT_EQ(width->Default.Value, 50);
    EXPECT_EQ(GetPropInfo(TBase::StaticClassType(), "Width")->Default.Kind, TStreamDefault::sdNone);
    EXPECT_FALSE(GetPropInfo(TBase::StaticClassType(), "Name")->IsStored(nullptr));

    TDerived d(nullptr);
    EXPECT_EQ(d.ClassName(), "TDerived");
    EXPECT_EQ(d.ClassType()->UnitName(), "Derived");
    EXPECT_EQ(d.ClassParent(), TBase::StaticClassType());
    EXPECT_TRUE(d.InheritsFrom(TComponent::StaticClassType()));
    EXPECT_FALSE(TBase(nullptr).InheritsFrom(TDerived::StaticClassType()));
}

TEST(TypInfo, AccessorsReadAndWriteEachKind)
{
    TDerived d(nullptr);
    TClass cls = d.ClassType();
    SetOrdProp(&d, *GetPropInfo(cls, "Width"), 120);
    SetOrdProp(&d, *GetPropInfo(cls, "Shade"), GetEnumValue(TShadeTypeInfo, "SHDARK"));
    SetOrdProp(&d, *GetPropInfo(cls, "Shades"), int32_t(TShades{shDark}.Mask()));
    SetStrProp(&d, *GetPropInfo(cls, "Caption"), "Hello");
    SetStrProp(&d, *GetPropInfo(cls, "Name"), "Derived1");
    int clicks = 0;
    SetMethodProp(&d, *GetPropInfo(cls, "OnClick"), std::any(TNotifyEvent([&](TObject*) { ++clicks; })));

    EXPECT_EQ(d.Width(), 120);
    EXPECT_EQ(d.Shade(), shDark);
    EXPECT_EQ(d.Shades(), TShades{shDark});
    EXPECT_EQ(GetStrProp(&d, *GetPropInfo(cls, "Self")), "Hello");
    EXPECT_EQ(GetEnumName(TShadeTypeInfo, GetOrdProp(&d, *GetPropInfo(cls, "Shade"))), "shDark");
    EXPECT_EQ(d.Name(), "Derived1");
    d.OnClick(&d);
    EXPECT_EQ(clicks, 1);
    auto handler = std::any_cast<TNotifyEvent>(GetMethodProp(&d, *GetPropInfo(cls, "OnClick")));
    handler(&d);
    EXPECT_EQ(clicks, 2);
    SetMethodProp(&d, *GetPropInfo(cls, "OnClick"), std::any());
    EXPECT_FALSE(d.OnClick);
}

TEST(TypInfo, MisuseRaisesPropertyErrors)
{
    TDerived d(nullptr);
    TBase base(nullptr);
    TClass cls = d.ClassType();
    EXPECT_THROW(SetStrProp(&d, *GetPropInfo(cls, "Width"), "wide"), EPropertyError);
    EXPECT_THROW(GetStrProp(&d, *GetPropInfo(cls, "Width")), EPropertyError);
    EXPECT_THROW(SetMethodProp(&d, *GetPropInfo(cls, "OnClick"), std::any(42)), EPropertyError);
    EXPECT_THROW(SetStrProp(&d, *GetPropInfo(cls, "Self"), "x"), EPropertyError);
    EXPECT_THROW(GetStrProp(&d, *GetPropInfo(cls, "Font")), EPropertyError);
    EXPECT_THROW(GetStrProp(&base, *GetPropInfo(cls, "Caption")), EPropertyError);
    EXPECT_THROW(SetStrProp(&d, *GetPropInfo(cls, "Name"), "not valid"), EComponentError);
    EXPECT_EQ(GetEnumName(TShadeTypeInfo, 2), "");
    EXPECT_EQ(GetEnumValue(TShadeTypeInfo, "shMedium"), -1);
}
