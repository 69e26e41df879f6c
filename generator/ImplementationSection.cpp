/*
 * Writes the second half of a generated Pascal unit, from the implementation line to the closing
 * "End.". The entry function at the bottom runs one block writer after another on the same stream,
 * so the order of the calls is the order of the text. Option flags and cell tests decide which
 * bodies appear. They are the same ones the interface writer uses for its declarations, and the
 * two sides must stay in step or the unit does not compile.
 */
#include "generator/UnitLines.h"
#include "generator/UnitText.h"
#include "generator/UnitWriter.h"

namespace {

// The palette page as a Pascal string literal: a quote inside is doubled, so a page such as
// Bob's compiles.
void WriteRegisterProcedure(TIStream& s, const ComponentDescription& d)
{
    WriteLine(s, "Procedure Register;");
    WriteLine(s, "Begin");
    WriteLine(s, IndentStep, "RegisterComponents(", PascalString{d.PalettePage}, ",[", d.ClassName, "]);");
    WriteLine(s, "End;");
    WriteLineBreak(s);
}

// The checked flags are counted first because the last one has to close the set with "];" while
// those before it end in a comma. With none checked nothing is written, so no bracket is left
// open.
void WriteControlStyle(TIStream& s, const ComponentDescription& d)
{
    int remaining = 0;
    for (const StyleFlag& flag : d.StyleFlags)
        if (flag.Checked)
            ++remaining;
    if (remaining == 0)
        return;

    WriteLine(s, UnitLines::ControlStyleOpening);
    // Item names stand in column 20, right under the position after the opening bracket.
    constexpr std::string_view ItemIndent = "                   ";
    // The indent is 19 blanks, which is IndentStep plus 17. A change to the width of IndentStep
    // stops the build here until the indent is adjusted.
    static_assert(ItemIndent.size() == IndentStep.size() + 17);
    for (const StyleFlag& flag : d.StyleFlags) {
        if (!flag.Checked)
            continue;
        if (d.EnableComments)
            WriteLine(s, IndentStep, "{ ", flag.Description, " }");
        // Counted down before the line is written: with three flags checked the values are 2, 1
        // and 0, and the 0 picks the closing bracket.
        --remaining;
        WriteLine(s, ItemIndent, flag.Name, remaining > 0 ? ", " : "];");
    }
    WriteLineBreak(s);
    WriteLineBreak(s);
}

void WriteConstructor(TIStream& s, const ComponentDescription& d)
{
    WriteLine(s, "Constructor ", d.ClassName, ".Create ( AOwner : TComponent);");
    WriteLine(s, "Begin");
    WriteLine(s, IndentStep, "Inherited Create ( AOwner );");
    WriteControlStyle(s, d);
    bool any = false;
    for (const PropertyEntry& p : d.Properties) {
        // An assignment needs both the F field and the Def constant. A property with Read and
        // Write both "No" has no field, so it gets no line here even when its default cell asks
        // for a constant.
        if (!HasInitialValue(p))
            continue;
        if (!any)
            WriteLine(s, "{ Set default value for properties }");
        any = true;
        WriteLine(s, IndentStep, "F", p.Name, " := Def", p.Name, "Value;");
    }
    WriteLine(s, "End;");
    WriteLineBreak(s);
}

void WriteDestructor(TIStream& s, const ComponentDescription& d)
{
    WriteLine(s, "Destructor ", d.ClassName, ".Destroy;");
    WriteLine(s, "Begin");
    WriteLine(s, IndentStep, "{ Make your free here }");
    WriteLine(s, IndentStep, "Inherited Destroy;");
    WriteLine(s, "End;");
    WriteLineBreak(s);
}

void WritePaint(TIStream& s, const ComponentDescription& d)
{
    WriteLine(s, "Procedure ", d.ClassName, ".Paint;");
    WriteLine(s, "Begin");
    WriteLine(s, IndentStep, "Inherited Paint;");
    WriteLine(s, IndentStep, "{ Paint }");
    WriteLine(s, IndentStep, "With Canvas Do");
    WriteLine(s, IndentStep, "Begin");
    WriteLine(s, IndentStep, "End;");
    WriteLine(s, "End;");
    WriteLineBreak(s);
}

void WriteLoaded(TIStream& s, const ComponentDescription& d)
{
    WriteLine(s, "Procedure ", d.ClassName, ".Loaded;");
    WriteLine(s, "Begin");
    WriteLine(s, IndentStep, "Inherited Loaded;");
    WriteLine(s, "End;");
    WriteLineBreak(s);
}

// Parameters " Var Msg : TWMTIMER " for a message with its own record type, " Var Msg : TMessage " otherwise.
void WriteMessageHandlers(TIStream& s, const ComponentDescription& d)
{
    for (const MessageEntry& m : d.Messages) {
        if (!IsOverridden(m))
            continue;
        // WM_TIMER splits into WM and TIMER, giving the method WMTIMER. The private part of the
        // class builds the same name, and the two must match.
        const NameParts method = SplitAtFirstUnderscore(m.Name);
        if (d.EnableComments)
            WriteLine(s, "{ ", m.Description, " }");
        if (HasOwnRecordType(m))
            WriteMethod(s, false, false, d.ClassName, {method.Head, method.Tail},
                        {" Var Msg : T", method.Head, method.Tail, " "}, "", {"Inherited;"});
        else
            WriteMethod(s, false, false, d.ClassName, {method.Head, method.Tail}, " Var Msg : TMessage ", "",
                        {"Inherited;"});
        WriteLineBreak(s);
    }
}

// Each body here answers a declaration in the protected part, chosen by the same test. The F field
// that Get and Set use is sure to exist, since a "Proc/Func" cell in Read or Write already makes
// HasField true.
void WritePropertyMethods(TIStream& s, const ComponentDescription& d)
{
    for (const PropertyEntry& p : d.Properties) {
        if (!IsDeclared(p))
            continue;
        // The last two body lines form one Pascal comment: the brace opened before "Don't" closes
        // after "Result := False;". The function therefore returns True until the user swaps the
        // comments.
        if (HasStoreFunction(p)) {
            WriteMethod(s, false, true, d.ClassName, {"Store", p.Name}, "", "Boolean",
                        {"{ Store value }", "Result := True;", "{ Don't store value", "Result := False; }"});
            WriteLineBreak(s);
        }
        if (HasReadFunction(p)) {
            WriteMethod(s, false, true, d.ClassName, {"Get", p.Name}, "", p.TypeName, {{"Result := F", p.Name, ";"}});
            WriteLineBreak(s);
        }
        if (HasWriteProcedure(p)) {
            // EnableComments adds only the second body line; the early exit on an unchanged value
            // is the same in both branches.
            if (d.EnableComments)
                WriteMethod(s, false, false, d.ClassName, {"Set", p.Name}, {"Const New", p.Name, " : ", p.TypeName}, "",
                            {{"If New", p.Name, "=F", p.Name, " Then Exit;"},
                             {"{ Modify field F", p.Name, " only if changed }"}});
            else
                WriteMethod(s, false, false, d.ClassName, {"Set", p.Name}, {"Const New", p.Name, " : ", p.TypeName}, "",
                            {{"If New", p.Name, "=F", p.Name, " Then Exit;"}});
            WriteLineBreak(s);
        }
    }
}

void WriteInitSection(TIStream& s)
{
    WriteLineBreak(s);
    WriteLine(s, UnitLines::InitModuleHead);
    WriteLine(s, "Begin");
    WriteLine(s, IndentStep, "{ Make your module init here }");
    WriteLine(s, "End;");
    WriteLineBreak(s);
    // This Begin has no End of its own: the final "End." of the unit closes it. Nothing but
    // statements may be written between this section and that line.
    WriteLine(s, "Begin");
    WriteLine(s, IndentStep, "InitModule;");
}

} // namespace

void WriteImplementationSection(TIStream& stream, const ComponentDescription& description)
{
    const ComponentDescription& d = description;
    WriteLine(stream, UnitLines::Implementation);
    WriteLineBreak(stream);
    WriteRegisterProcedure(stream, d);
    if (d.OverrideConstructor)
        WriteConstructor(stream, d);
    if (d.OverrideDestructor)
        WriteDestructor(stream, d);
    if (d.OverridePaint)
        WritePaint(stream, d);
    if (d.OverrideLoaded)
        WriteLoaded(stream, d);
    WriteMessageHandlers(stream, d);
    WritePropertyMethods(stream, d);
    if (d.CreateInitSection)
        WriteInitSection(stream);
    // Written without a line break, so the unit's last bytes are "End." itself.
    WriteText(stream, "End.");
}
