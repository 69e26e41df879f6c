/*
 * Tests run-time type information on small component classes declared here, each describing its
 * properties in a static class record. The records link to their parent's, and the tests look
 * properties up by name and then read or write real objects through the entries found. They cover
 * the order and redeclaration of properties, access by kind of value, the errors raised on misuse,
 * and public and array properties that stay out of the published list.
 */
#include "platform/classes/TypInfo.h"
#include "platform/classes/Component.h"
#include "platform/rtl/SysUtils.h"

#include <gtest/gtest.h>

namespace {

enum TShade : uint8_t { shLight, shDark };
// Indexed by the enumeration's ordinal value, so the order must follow TShade.
constexpr std::string_view ShadeNames[] = {"shLight", "shDark"};
// The 0 and 1 are the lowest and highest ordinals and must match the names: asking for the name of
// 2 gives an empty string.
constexpr TTypeInfo TShadeTypeInfo{tkEnumeration, "TShade", "TypInfoTest", otUByte, 0, 1, ShadeNames};
using TShades = TSet<TShade>;
// A set has no names of its own; it points to the type of its elements, which therefore has to be
// defined first.
constexpr TTypeInfo TShadesTypeInfo{tkSet, "TShades", "TypInfoTest", otUByte, 0, 0, {}, &TShadeTypeInfo};

// The ancestor in these tests: it declares Width without a default, so that a descendant's
// redeclaration can be told apart from it.
class TBase : public TComponent {
public:
    using TComponent::TComponent;
    static TClass StaticClassType()
    {
        // A function-local static is built on the first call and lives until the program ends, so
        // its address identifies the class, and asking for the parent's record here ensures that
        // one is built first.
        static const TClassInfo info("TBase", "Base", TComponent::StaticClassType(), FactoryOf<TBase>(),
                                     {
                                         Property("Width", IntegerTypeInfo, &TBase::Width, &TBase::SetWidth),
                                         Property("Shade", TShadeTypeInfo, &TBase::Shade, &TBase::SetShade),
                                     });
        return &info;
    }
    // Returns the record of the object's actual class even through a base pointer; a descendant
    // without its own override would report itself as TBase.
    TClass ClassType() const override { return StaticClassType(); }

    int16_t Width() const { return FWidth; }
    void SetWidth(int16_t value) { FWidth = value; }
    TShade Shade() const { return FShade; }
    void SetShade(TShade value) { FShade = value; }

private:
    int16_t FWidth = 0;
    TShade FShade = shLight;
};

// Adds one property for each further kind of access: string, set, event, read-only and type-only.
// It also redeclares the inherited Width.
class TDerived : public TBase {
public:
    using TBase::TBase;
    static TClass StaticClassType()
    {
        // "Self" has a getter but no setter, so writing it must fail, and "Font" gives only a
        // type, so even reading it must fail. Width reuses TBase's accessors and changes only the
        // default.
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
    // The event is a public field, so these two accessors exist to give the property entry
    // something to call.
    const TNotifyEvent& Click() const { return OnClick; }
    void SetClick(const TNotifyEvent& value) { OnClick = value; }
    TNotifyEvent OnClick;

private:
    std::string FCaption;
    TShades FShades;
};

// A public property and a default array property, the first published by a descendant.
class TGauge : public TComponent {
public:
    using TComponent::TComponent;
    static TClass StaticClassType()
    {
        // Level is wrapped in Public and so stays out of the published list. Marks takes two
        // indices; the empty braces leave it without a setter, and the last two functions give the
        // number of valid values of each index, 2 and 3.
        static const TClassInfo info(
            "TGauge", "Gauges", TComponent::StaticClassType(), FactoryOf<TGauge>(),
            {
                Public(Property("Level", IntegerTypeInfo, &TGauge::Level, &TGauge::SetLevel)),
                Property("Scale", IntegerTypeInfo, &TGauge::Scale, &TGauge::SetScale),
                DefaultArray(ArrayProperty<TGauge, std::string, 2>(
                    "Marks", StringTypeInfo, [](const TGauge& g, const auto& at) { return g.Mark(at[0], at[1]); }, {},
                    {[](const TGauge&) { return 2; }, [](const TGauge&) { return 3; }})),
            });
        return &info;
    }
    TClass ClassType() const override { return StaticClassType(); }

    int16_t Level() const { return FLevel; }
    void SetLevel(int16_t value) { FLevel = value; }
    int16_t Scale() const { return FScale; }
    void SetScale(int16_t value) { FScale = value; }
    // Builds its text from the indices, so a test can see that both arrived and in which order:
    // column 1, row 2 gives "1:2".
    std::string Mark(int32_t col, int32_t row) const { return std::to_string(col) + ":" + std::to_string(row); }

private:
    int16_t FLevel = 0;
    int16_t FScale = 0;
};

// Publishes the Level its ancestor keeps public, and has no storage of its own.
class TShownGauge : public TGauge {
public:
    using TGauge::TGauge;
    static TClass StaticClassType()
    {
        // Tint uses Scale's accessors and is there to take a place in the list before Level, which
        // shows where a newly published property lands.
        static const TClassInfo info(
            "TShownGauge", "Gauges", TGauge::StaticClassType(), FactoryOf<TShownGauge>(),
            {
                Property("Tint", IntegerTypeInfo, &TGauge::Scale, &TGauge::SetScale),
                Property("Level", IntegerTypeInfo, &TGauge::Level, &TGauge::SetLevel, DefaultValue(0)),
            });
        return &info;
    }
    TClass ClassType() const override { return StaticClassType(); }
};

// Lists the published names in the order GetPropList gives them, so order and repetition are
// checked together.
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
    // Width keeps the place its ancestor gave it and appears once, although TDerived declares it
    // again after Caption.
    EXPECT_EQ(Names(TDerived::StaticClassType()), (std::vector<std::string>{"Name", "Tag", "Width", "Shade", "Caption",
                                                                            "Shades", "OnClick", "Self", "Font"}));
    // The lookup ignores case and finds the nearest declaration: TDerived's entry, with its
    // default of 50.
    const TPropInfo* width = GetPropInfo(TDerived::StaticClassType(), "WIDTH");
    EXPECT_EQ(width->Default.Kind, TStreamDefault::sdValue);
    EXPECT_EQ(width->Default.Value, 50);
    // The redeclaration leaves the ancestor's own entry without a default.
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
    // The name is turned into its ordinal first, again without regard to case, and the property is
    // set by that number.
    SetOrdProp(&d, *GetPropInfo(cls, "Shade"), GetEnumValue(TShadeTypeInfo, "SHDARK"));
    // A set is passed as an ordinal too, in the form of its bit mask.
    SetOrdProp(&d, *GetPropInfo(cls, "Shades"), int32_t(TShades{shDark}.Mask()));
    SetStrProp(&d, *GetPropInfo(cls, "Caption"), "Hello");
    SetStrProp(&d, *GetPropInfo(cls, "Name"), "Derived1");
    int clicks = 0;
    // The handler travels in a std::any that must hold exactly a TNotifyEvent; a bare lambda would
    // be a different type, so it is wrapped first.
    SetMethodProp(&d, *GetPropInfo(cls, "OnClick"), std::any(TNotifyEvent([&](TObject*) { ++clicks; })));

    EXPECT_EQ(d.Width(), 120);
    EXPECT_EQ(d.Shade(), shDark);
    EXPECT_EQ(d.Shades(), TShades{shDark});
    // "Self" reads through Caption's getter, so it shows the text set above.
    EXPECT_EQ(GetStrProp(&d, *GetPropInfo(cls, "Self")), "Hello");
    EXPECT_EQ(GetEnumName(TShadeTypeInfo, GetOrdProp(&d, *GetPropInfo(cls, "Shade"))), "shDark");
    EXPECT_EQ(d.Name(), "Derived1");
    d.OnClick(&d);
    EXPECT_EQ(clicks, 1);
    // The handler read back works on the same counter, so calling it brings clicks to 2.
    auto handler = std::any_cast<TNotifyEvent>(GetMethodProp(&d, *GetPropInfo(cls, "OnClick")));
    handler(&d);
    EXPECT_EQ(clicks, 2);
    // An empty std::any clears the event instead of raising an error.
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
    // The std::any holds an int, which is no event handler, so the type is checked before anything
    // is assigned.
    EXPECT_THROW(SetMethodProp(&d, *GetPropInfo(cls, "OnClick"), std::any(42)), EPropertyError);
    EXPECT_THROW(SetStrProp(&d, *GetPropInfo(cls, "Self"), "x"), EPropertyError);
    EXPECT_THROW(GetStrProp(&d, *GetPropInfo(cls, "Font")), EPropertyError);
    // The entry belongs to TDerived but the object is a plain TBase, so the accessor has to check
    // the object's class before it calls the getter.
    EXPECT_THROW(GetStrProp(&base, *GetPropInfo(cls, "Caption")), EPropertyError);
    // The setter is reached here and rejects the name because of its space, so the component's own
    // error comes through, not a property error.
    EXPECT_THROW(SetStrProp(&d, *GetPropInfo(cls, "Name"), "not valid"), EComponentError);
    // Unknown enumeration values are no errors: an ordinal out of range gives an empty name and an
    // unknown name gives -1.
    EXPECT_EQ(GetEnumName(TShadeTypeInfo, 2), "");
    EXPECT_EQ(GetEnumValue(TShadeTypeInfo, "shMedium"), -1);
}

// A public property is found by name only among the public ones and takes no place among the
// published: a descendant that publishes it lists it where it declares it.
TEST(TypInfo, PublicPropertiesStandApartFromThePublishedList)
{
    TClass gauge = TGauge::StaticClassType(), shown = TShownGauge::StaticClassType();
    EXPECT_EQ(Names(gauge), (std::vector<std::string>{"Name", "Tag", "Scale"}));
    // Level follows Tint, where TShownGauge declares it, and not Scale's neighbourhood, where the
    // ancestor first did.
    EXPECT_EQ(Names(shown), (std::vector<std::string>{"Name", "Tag", "Scale", "Tint", "Level"}));
    EXPECT_FALSE(GetPropInfo(gauge, "Level"));
    ASSERT_TRUE(gauge->FindPublicProperty("LEVEL"));
    EXPECT_EQ(gauge->FindPublicProperty("Level")->Visibility, mvPublic);
    // Once published, the property has a single entry, which both lookups return, so pointers can
    // be compared.
    EXPECT_EQ(shown->FindPublicProperty("Level"), GetPropInfo(shown, "Level"));
    EXPECT_EQ(gauge->FindPublicProperty("Name"), GetPropInfo(gauge, "Name"));

    TShownGauge g(nullptr);
    // The default array property is declared by TGauge and found through its descendant.
    const TPropInfo* marks = shown->DefaultArrayProperty();
    ASSERT_TRUE(marks);
    EXPECT_EQ(marks->Name, "Marks");
    ASSERT_EQ(marks->IndexCounts.size(), 2u);
    // The second index, the row, has three values; the count is asked of an object because it may
    // differ from one to another.
    EXPECT_EQ(marks->IndexCounts[1](&g), 3);
    const int32_t at[] = {1, 2};
    EXPECT_EQ(std::get<std::string>(marks->GetItem(&g, at)), "1:2");
    EXPECT_FALSE(marks->SetItem) << "read-only";
    // A span of one index is given to a property that takes two, and the number is checked before
    // the getter uses at[1].
    EXPECT_THROW(marks->GetItem(&g, std::span(at, 1)), EPropertyError);
    TBase other(nullptr);
    // TBase is no gauge, so the object is refused although the indices are right.
    EXPECT_THROW(marks->GetItem(&other, at), EPropertyError);
    EXPECT_FALSE(TBase::StaticClassType()->DefaultArrayProperty());
}
