// A script of user actions and checks, one command a line, read and checked whole before
// it runs: an unknown command or a malformed argument stops it at FILE:LINE.
#pragma once

#include "platform/automation/ScriptValue.h"
#include "platform/vcl/Controls.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum TScriptCommand : uint8_t {
    scClick, scDblClick, scMouseDown, scMouseUp, scMouseMove, scDrag, scClickCell, scClickItem,
    scFocus, scType, scKey, scSet, scPaint, scAnswer,
    scExpect, scExpectBounds, scExpectHitTest, scExpectMessage, scExpectError, scPrint, scDump, scSnapshot,
};

// One command with its arguments checked and converted.
struct TScriptStatement {
    int Line = 0;
    TScriptCommand Command = scPaint;
    std::string Target;            // NAME, or NAME.PROPERTY for set, expect and print
    std::vector<int32_t> Numbers;  // X Y, X1 Y1 X2 Y2, COL ROW, L T W H, X Y CODE
    TMouseButton Button = mbLeft;
    TShiftState Shift;             // key: the modifiers held
    uint16_t Key = 0;              // key: the virtual-key code
    std::optional<TScriptValue> Value; // set, expect, type, expect-message, expect-error, click-item
    std::string Word;              // answer: the button's name; snapshot: the file
};

// The dot-separated parts of "Form.Name.Items.Count"; dots inside brackets stay.
std::vector<std::string> SplitReference(std::string_view reference);

class TScript {
public:
    // Text is UTF-8, as script files are; strings become Windows-1252 here. EScriptError
    // for the first line that cannot be read.
    static TScript Parse(std::string_view text, const std::string& fileName);
    // EScriptError when the file cannot be read.
    static TScript Load(const std::string& fileName);

    const std::string& FileName() const { return FFileName; }
    const std::vector<TScriptStatement>& Statements() const { return FStatements; }

    // The command's name as scripts write it ("expect-bounds").
    static std::string_view CommandName(TScriptCommand command);

private:
    std::string FFileName;
    std::vector<TScriptStatement> FStatements;
};
