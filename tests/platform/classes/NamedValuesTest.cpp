// Integer properties with named values (colours, cursors) travel by name in stored forms.
#include "platform/classes/ClassRegistry.h"
#include "platform/controls/ExtCtrls.h"
#include "platform/rtl/SysUtils.h"
#include "tests/platform/classes/StoredText.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each line in properties must bring its own newline, because "end" is appended directly after it.
std::unique_ptr<TPanel> Load(const std::string& properties)
{
    return ReadFromText<TPanel>("object P: TPanel\n" + properties + "end\n");
}

} // namespace

TEST(NamedValues, ReadByNameOrNumberAndWrittenByName)
{
    // The reader creates the panel from its class name, so the class has to be registered before
    // any Load.
    RegisterClass(TPanel::StaticClassType());
    struct Case {
        std::string stored;
        std::string written;
    };
    // A number that has a name comes back as that name: -12 is written as crDrag and 255 as clRed.
    // 7 and 1193046 have none and stay numbers.
    const Case cases[] = {
        {"  Cursor = crHourGlass\n", "  Cursor = crHourGlass\n"},
        {"  Cursor = -12\n", "  Cursor = crDrag\n"},
        {"  Cursor = 7\n", "  Cursor = 7\n"},
        {"  Color = clWindow\n", "  Color = clWindow\n"},
        {"  Color = 255\n", "  Color = clRed\n"},
        {"  Color = 1193046\n", "  Color = 1193046\n"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TPanel> panel = Load(c.stored);
        ASSERT_TRUE(panel) << c.stored;
        // The expected line is searched for within the whole text, since other properties of the
        // panel may be written around it.
        EXPECT_NE(WriteAsText(*panel).find(c.written), std::string::npos) << c.stored << WriteAsText(*panel);
    }
    EXPECT_EQ(Load("  Cursor = crHourGlass\n")->Cursor(), crHourGlass);
}

TEST(NamedValues, AnUnknownNameIsARefusedValue)
{
    RegisterClass(TPanel::StaticClassType());
    try {
        Load("  Cursor = crBogus\n");
        // Reached only when Load returns normally; the expected path goes straight to the handler,
        // which checks that the message names both the value and the type.
        FAIL() << "accepted";
    } catch (const EReadError& e) {
        EXPECT_NE(e.Message().find("crBogus is no TCursor"), std::string::npos) << e.Message();
    }
    EXPECT_THROW(Load("  Color = clBogus\n"), EReadError);
}
