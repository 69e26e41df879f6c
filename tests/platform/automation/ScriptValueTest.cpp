/*
 * Follows a script value from token to property and back. TScriptValue::FromToken sorts a token
 * into number, identifier, set or string, PropValueOf fits that value to a property type, and
 * ScriptValueOf turns the property's value into a script value again. A token that is no value
 * gives an empty optional, while a value that doesn't fit its type raises EPropertyError.
 */
#include "platform/automation/ScriptValue.h"
#include "platform/controls/Controls.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Font.h"
#include "platform/rtl/SysUtils.h"

#include <gtest/gtest.h>

namespace {

// Falls back to a default value when the token is refused, so the test records a failure and goes
// on without reading an empty optional.
TScriptValue Word(std::string text, bool quoted = false)
{
    std::optional<TScriptValue> value = TScriptValue::FromToken({std::move(text), quoted});
    EXPECT_TRUE(value.has_value());
    return value.value_or(TScriptValue());
}

TEST(ScriptValue, ReadsTheFourKinds)
{
    EXPECT_EQ(Word("-12"), TScriptValue::OfNumber(-12));
    EXPECT_EQ(Word("$1F"), TScriptValue::OfNumber(31));
    EXPECT_EQ(Word("alClient").Kind, TScriptValue::svIdent);
    EXPECT_EQ(Word("[fsBold,fsItalic]").Elements, (std::vector<std::string>{"fsBold", "fsItalic"}));
    EXPECT_TRUE(Word("[]").Elements.empty());
    EXPECT_EQ(Word("12", true), TScriptValue::OfString("12"));
    // 99999999999 is too large for 32 bits, a set may not have empty elements, and its elements
    // are identifiers, so [1] is refused too.
    for (const char* bad : {"1.5", "-", "$", "99999999999", "[a,]", "[,a]", "[1]", "a-b"})
        EXPECT_FALSE(TScriptValue::FromToken({bad, false}).has_value()) << bad;
}

TEST(ScriptValue, ShowsAsAScriptWritesIt)
{
    EXPECT_EQ(TScriptValue::OfString("a \"b\" \\").ToString(), R"("a \"b\" \\")");
    // The token had no space after the comma; the shown form puts one in.
    EXPECT_EQ(Word("[fsBold,fsItalic]").ToString(), "[fsBold, fsItalic]");
}

// A script's value goes to a property and comes back as the property shows it.
TScriptValue RoundTrip(const TTypeInfo& type, const std::string& word, bool quoted = false)
{
    return ScriptValueOf(type, PropValueOf(type, Word(word, quoted)));
}

TEST(ScriptValue, ConvertsThroughThePropertyType)
{
    // Names match in any case and come back as the type spells them: true as True, ALCLIENT as
    // alClient.
    EXPECT_EQ(RoundTrip(BooleanTypeInfo, "true").Text, "True");
    EXPECT_EQ(RoundTrip(TAlignTypeInfo, "ALCLIENT").Text, "alClient");
    EXPECT_EQ(RoundTrip(IntegerTypeInfo, "-32768"), TScriptValue::OfNumber(-32768));
    EXPECT_EQ(RoundTrip(TColorTypeInfo, "clBtnFace").Text, "clBtnFace");
    EXPECT_EQ(RoundTrip(TColorTypeInfo, "$00123456"), TScriptValue::OfNumber(0x123456));
    // A set keeps no order of writing, so fsBold comes back first although the script named it
    // last.
    EXPECT_EQ(RoundTrip(TFontStylesTypeInfo, "[fsUnderline,fsBold]").ToString(), "[fsBold, fsUnderline]");
    EXPECT_EQ(RoundTrip(TFontStylesTypeInfo, "[]").ToString(), "[]");
    EXPECT_EQ(RoundTrip(CharTypeInfo, "*", true), TScriptValue::OfString("*"));
    EXPECT_EQ(RoundTrip(TCaptionTypeInfo, std::string(255, 'x'), true).Text.size(), 255u);
}

TEST(ScriptValue, RefusesValuesThatDoNotFit)
{
    struct Case {
        const TTypeInfo* type;
        std::string word;
        bool quoted;
    };
    // Both ends of the ranges are tried: 32768 is one more than a 16-bit Integer holds, and 256
    // characters one more than the 255 accepted above. The quoted flag decides as well: "5" in
    // quotes is no integer, and a bare Caption is no string.
    const Case cases[] = {
        {&IntegerTypeInfo, "32768", false},
        {&IntegerTypeInfo, "5", true},
        {&ByteTypeInfo, "-1", false},
        {&BooleanTypeInfo, "Yes", false},
        {&BooleanTypeInfo, "1", false},
        {&TAlignTypeInfo, "[alTop]", false},
        {&TFontStylesTypeInfo, "[fsHuge]", false},
        {&TFontStylesTypeInfo, "fsBold", false},
        {&TColorTypeInfo, "clNoSuchColour", false},
        {&CharTypeInfo, "ab", true},
        {&TCaptionTypeInfo, std::string(256, 'x'), true},
        {&TCaptionTypeInfo, "Caption", false},
        {&TNotifyEventTypeInfo, "Handler", false},
    };
    for (const Case& c : cases)
        EXPECT_THROW(PropValueOf(*c.type, Word(c.word, c.quoted)), EPropertyError) << c.type->Name << " " << c.word;
}

} // namespace
