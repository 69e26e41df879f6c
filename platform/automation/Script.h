// A script of user actions and checks, one command a line, read and checked whole before
// it runs: an unknown command or a malformed argument stops it at FILE:LINE.
#pragma once

#include "platform/automation/ScriptValue.h"
#include "platform/controls/Controls.h"
#include "platform/rtl/Export.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum TScriptCommand : uint8_t {
    scClick,
    scDblClick,
    scMouseDown,
    scMouseUp,
    scMouseMove,
    scDrag,
    scClickCell,
    scClickItem,
    scFocus,
    scType,
    scKey,
    scSet,
    scPaint,
    scAnswer,
    scExpect,
    scExpectBounds,
    scExpectHitTest,
    scExpectMessage,
    scExpectError,
    scPrint,
    scDump,
    scSnapshot,
    scExtension, // a command of the program's own (TScriptExtension)
};

class TScriptRunner;
struct TScriptToken;

// A command that a program adds to the language for its scripts: its name, its usage line,
// how many arguments it takes (each a word or a double-quoted string, handed over as its
// text) and what it does. An exception of Run is the command's failure, or the error that
// an expect-error on the next line looks for, as with the language's own commands.
struct TScriptExtension {
    std::string Name;
    std::string Usage;
    size_t MinArguments = 0, MaxArguments = 0;
    std::function<void(TScriptRunner& runner, const std::vector<std::string>& arguments)> Run;
};

// One command with its arguments checked and converted.
struct TScriptStatement {
    int Line = 0;
    TScriptCommand Command = scPaint;
    std::string Target;           // NAME, or NAME.PROPERTY for set, expect and print
    std::vector<int32_t> Numbers; // X Y, X1 Y1 X2 Y2, COL ROW, L T W H, X Y CODE
    TMouseButton Button = mbLeft;
    TShiftState Shift;                  // key: the modifiers held
    uint16_t Key = 0;                   // key: the virtual-key code
    std::optional<TScriptValue> Value;  // set, expect, type, expect-message, expect-error, click-item
    std::string Word;                   // answer: the button's name; snapshot: the file
    size_t Extension = 0;               // extension: its index in the script's extensions
    std::vector<std::string> Arguments; // extension: the argument texts
};

// The dot-separated parts of "Form.Name.Items.Count"; dots inside brackets stay.
TAMRIX_PLATFORM_EXPORT std::vector<std::string> SplitReference(std::string_view reference);

class TAMRIX_PLATFORM_EXPORT TScript {
public:
    // Text is UTF-8, as script files are; strings become Windows-1252 here. EScriptError
    // for the first line that cannot be read, and for an extension named like a command.
    static TScript Parse(std::string_view text, const std::string& fileName,
                         std::vector<TScriptExtension> extensions = {});
    // EScriptError when the file cannot be read.
    static TScript Load(const std::string& fileName, std::vector<TScriptExtension> extensions = {});

    const std::string& FileName() const { return FFileName; }
    const std::vector<TScriptStatement>& Statements() const { return FStatements; }
    const std::vector<TScriptExtension>& Extensions() const { return FExtensions; }

    // The command's name as scripts write it ("expect-bounds").
    static std::string_view CommandName(TScriptCommand command);
    // The statement's command name, an extension's included.
    std::string_view CommandName(const TScriptStatement& statement) const;

private:
    TScriptStatement ParseExtension(const TScriptToken& name, const std::vector<TScriptToken>& arguments,
                                    int line) const;

    std::string FFileName;
    std::vector<TScriptStatement> FStatements;
    std::vector<TScriptExtension> FExtensions;
};
