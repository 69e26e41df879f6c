#include "generator/UnitText.h"
#include "generator/UnitWriter.h"

namespace {

// A Pascal string literal: every quote inside is doubled, so a page such as Bob's compiles.
std::string PascalStringLiteral(std::string_view text) {
    std::string literal = "'";
    for (char c : text) {
        literal += c;
        if (c == '\'') literal += '\'';
    }
    literal += '\'';
    return literal;
}

void WriteRegisterProcedure(TIStream& s, const ComponentDescription& d) {
    WriteLine(s, "Procedure Register;");
    WriteLine(s, "Begin");
    WriteLine(s, std::string(IndentStep) + "RegisterComponents(" + PascalStringLiteral(d.PalettePage) + ",[" +
                     d.ClassName + "]);");
    WriteLine(s, "End;");
    WriteLineBreak(s);
}

void WriteControlStyle(TIStream& s, const ComponentDescription& d) {
    int remaining = 0;
    for (const StyleFlag& flag : d.StyleFlags)
        if (flag.Checked) ++remaining;
    if (remaining == 0) return;

    WriteLine(s, std::string(IndentStep) + "ControlStyle := [");
    // Item names stand in column 20, right under the position after the opening bracket.
    const std::string itemIndent = std::string(IndentStep) + std::string(17, ' ');
    for (const StyleFlag& flag : d.StyleFlags) {
        if (!flag.Checked) continue;
        if (d.EnableComments) WriteLine(s, std::string(IndentStep) + "{ " + flag.Description + " }");
        --remaining;
        WriteLine(s, itemIndent + flag.Name + (remaining > 0 ? ", " : "];"));
    }
    WriteLineBreak(s);
    WriteLineBreak(s);
}

void WriteConstructor(TIStream& s, const ComponentDescription& d) {
    WriteLine(s, "Constructor " + d.ClassName + ".Create ( AOwner : TComponent);");
    WriteLine(s, "Begin");
    WriteLine(s, std::string(IndentStep) + "Inherited Create ( AOwner );");
    WriteControlStyle(s, d);
    bool any = false;
    for (const PropertyEntry& p : d.Properties) {
        if (!HasInitialValue(p)) continue;
        if (!any) WriteLine(s, "{ Set default value for properties }");
        any = true;
        WriteLine(s, std::string(IndentStep) + "F" + p.Name + " := Def" + p.Name + "Value;");
    }
    WriteLine(s, "End;");
    WriteLineBreak(s);
}

void WriteDestructor(TIStream& s, const ComponentDescription& d) {
    WriteLine(s, "Destructor " + d.ClassName + ".Destroy;");
    WriteLine(s, "Begin");
    WriteLine(s, std::string(IndentStep) + "{ Make your free here }");
    WriteLine(s, std::string(IndentStep) + "Inherited Destroy;");
    WriteLine(s, "End;");
    WriteLineBreak(s);
}

void WritePaint(TIStream& s, const ComponentDescription& d) {
    WriteLine(s, "Procedure " + d.ClassName + ".Paint;");
    WriteLine(s, "Begin");
    WriteLine(s, std::string(IndentStep) + "Inherited Paint;");
    WriteLine(s, std::string(IndentStep) + "{ Paint }");
    WriteLine(s, std::string(IndentStep) + "With Canvas Do");
    WriteLine(s, std::string(IndentStep) + "Begin");
    WriteLine(s, std::string(IndentStep) + "End;");
    WriteLine(s, "End;");
    WriteLineBreak(s);
}

void WriteLoaded(TIStream& s, const ComponentDescription& d) {
    WriteLine(s, "Procedure " + d.ClassName + ".Loaded;");
    WriteLine(s, "Begin");
    WriteLine(s, std::string(IndentStep) + "Inherited Loaded;");
    WriteLine(s, "End;");
    WriteLineBreak(s);
}

void WriteMessageHandlers(TIStream& s, const ComponentDescription& d) {
    for (const MessageEntry& m : d.Messages) {
        if (!IsOverridden(m)) continue;
        std::string method = RemoveUnderscore(m.Name);
        if (d.EnableComments) WriteLine(s, "{ " + m.Description + " }");
        std::string parameters =
            HasOwnRecordType(m) ? " Var Msg : T" + method + " " : std::string(" Var Msg : TMessage ");
        WriteMethod(s, false, false, d.ClassName, method, parameters, "", {"Inherited;"});
        WriteLineBreak(s);
    }
}

void WritePropertyMethods(TIStream& s, const ComponentDescription& d) {
    for (const PropertyEntry& p : d.Properties) {
        if (!IsDeclared(p)) continue;
        if (HasStoreFunction(p)) {
            WriteMethod(s, false, true, d.ClassName, "Store" + p.Name, "", "Boolean",
                        {"{ Store value }", "Result := True;", "{ Don't store value", "Result := False; }"});
            WriteLineBreak(s);
        }
        if (HasReadFunction(p)) {
            WriteMethod(s, false, true, d.ClassName, "Get" + p.Name, "", p.TypeName, {"Result := F" + p.Name + ";"});
            WriteLineBreak(s);
        }
        if (HasWriteProcedure(p)) {
            std::string exitLine = "If New" + p.Name + "=F" + p.Name + " Then Exit;";
            std::string comment = d.EnableComments ? "{ Modify field F" + p.Name + " only if changed }" : "";
            WriteMethod(s, false, false, d.ClassName, "Set" + p.Name, "Const New" + p.Name + " : " + p.TypeName, "",
                        {exitLine, comment});
            WriteLineBreak(s);
        }
    }
}

void WriteInitSection(TIStream& s) {
    WriteLineBreak(s);
    WriteLine(s, "Procedure InitModule;");
    WriteLine(s, "Begin");
    WriteLine(s, std::string(IndentStep) + "{ Make your module init here }");
    WriteLine(s, "End;");
    WriteLineBreak(s);
    WriteLine(s, "Begin");
    WriteLine(s, std::string(IndentStep) + "InitModule;");
}

}  // namespace

void WriteImplementationSection(TIStream& stream, const ComponentDescription& description) {
    const ComponentDescription& d = description;
    WriteLine(stream, "Implementation");
    WriteLineBreak(stream);
    WriteRegisterProcedure(stream, d);
    if (d.OverrideConstructor) WriteConstructor(stream, d);
    if (d.OverrideDestructor) WriteDestructor(stream, d);
    if (d.OverridePaint) WritePaint(stream, d);
    if (d.OverrideLoaded) WriteLoaded(stream, d);
    WriteMessageHandlers(stream, d);
    WritePropertyMethods(stream, d);
    if (d.CreateInitSection) WriteInitSection(stream);
    WriteText(stream, "End.");
}
