#include "generator/UnitText.h"
#include "generator/UnitWriter.h"

namespace {

void WriteHeading(TIStream& s, const ComponentDescription& d) {
    WriteLine(s, "Unit " + d.UnitName + ";");
    WriteLineBreak(s);
    WriteLine(s, "Interface");
    WriteLineBreak(s);
}

void WriteBanner(TIStream& s, const ComponentDescription& d, const CurrentDateText& currentDate) {
    WriteLine(s, "{ ----------------------------------------------------");
    WriteLine(s, "  Code created with Tamrix ToolKit");
    WriteLine(s, "  Author      : ");
    WriteLine(s, "  Unit        : " + d.UnitName);
    WriteLine(s, "  Component   : " + d.ClassName);
    WriteLine(s, "  Ancestor    : " + d.AncestorClass);
    WriteLine(s, "  Version     : 1.0");
    WriteLine(s, "  Create on   : " + currentDate());
    WriteLine(s, "  Last update : " + currentDate());
    WriteLine(s, "  Comment     : ");
    WriteLine(s, "  Note        : ");
    WriteLine(s, "  Code created with Tamrix ToolKit");
    WriteLine(s, "  ----------------------------------------------------}");
}

void WriteUsesClause(TIStream& s, const ComponentDescription& d) {
    WriteLine(s, "Uses");
    const UnitEntry* last = nullptr;
    for (const UnitEntry& entry : d.Units)
        if (entry.Selected) last = &entry;
    for (const UnitEntry& entry : d.Units) {
        if (!entry.Selected) continue;
        std::string line(IndentStep);
        line += UsesUnitName(entry.Text);
        line += &entry == last ? ';' : ',';
        WriteLine(s, line);
    }
    WriteLineBreak(s);
}

void WriteConstants(TIStream& s, const ComponentDescription& d) {
    bool any = false;
    for (const PropertyEntry& p : d.Properties) {
        if (!HasDefaultConstant(p)) continue;
        if (!any) WriteLine(s, "Const");
        any = true;
        WriteLine(s, FitToWidth(std::string(IndentStep) + "Def" + p.Name + "Value", d.NameColumnWidth) +
                         " = ; { Set default value for " + p.Name + " (" + p.TypeName + ") property}");
    }
    if (any) WriteLineBreak(s);
}

void WritePrivatePart(TIStream& s, const ComponentDescription& d) {
    WriteLine(s, std::string(IndentStep) + "Private");
    WriteLine(s, std::string(IndentStep) + "{ Private declarations }");
    for (const PropertyEntry& p : d.Properties)
        if (HasField(p))
            WriteLine(s, std::string(TwoSteps) + FitToWidth("F" + p.Name, d.NameColumnWidth) + " : " + p.TypeName + ";");
    for (const MessageEntry& m : d.Messages) {
        if (!IsOverridden(m)) continue;
        std::string method = RemoveUnderscore(m.Name);
        if (d.EnableComments) WriteLine(s, std::string(TwoSteps) + "{ " + m.Description + " }");
        std::string parameters = HasOwnRecordType(m) ? "( Var Msg : T" + method : std::string("( Var Msg : TMessage");
        WriteLine(s, std::string(TwoSteps) + FitToWidth("Procedure " + method, d.NameColumnWidth) + parameters +
                         " ); Message " + m.Name + ";");
    }
}

void WriteProtectedPart(TIStream& s, const ComponentDescription& d) {
    WriteLine(s, std::string(IndentStep) + "Protected");
    WriteLine(s, std::string(IndentStep) + "{ Protected declarations }");
    if (d.OverrideLoaded) WriteLine(s, std::string(TwoSteps) + "Procedure Loaded; Override;");
    if (d.OverridePaint) WriteLine(s, std::string(TwoSteps) + "Procedure Paint; Override;");
    for (const PropertyEntry& p : d.Properties) {
        if (!IsDeclared(p)) continue;
        if (HasStoreFunction(p)) WriteLine(s, std::string(TwoSteps) + "Function  Store" + p.Name + " : Boolean;");
        if (HasReadFunction(p)) WriteMethod(s, true, true, "", "Get" + p.Name, "", p.TypeName);
        if (HasWriteProcedure(p))
            WriteMethod(s, true, false, "", "Set" + p.Name, "Const New" + p.Name + " : " + p.TypeName, "");
    }
}

void WritePublicPart(TIStream& s, const ComponentDescription& d) {
    WriteLine(s, std::string(IndentStep) + "Public");
    WriteLine(s, std::string(IndentStep) + "{ Public declarations }");
    if (d.OverrideConstructor)
        WriteLine(s, std::string(TwoSteps) + "Constructor Create ( AOwner : TComponent); Override;");
    if (d.OverrideDestructor) WriteLine(s, std::string(TwoSteps) + "Destructor Destroy; Override;");
}

// The one line written in pieces: name and type, then the read, write and default or storage clauses.
void WritePropertyDeclaration(TIStream& s, const ComponentDescription& d, const PropertyEntry& p) {
    WriteText(s, TwoSteps);
    if (HasField(p))
        WriteText(s, FitToWidth("Property " + p.Name, d.NameColumnWidth) + " : " + p.TypeName);
    else
        WriteText(s, "Property " + p.Name);

    if (p.Read == Cell::Field)
        WriteText(s, " Read F" + p.Name);
    else if (p.Read == Cell::ProcFunc)
        WriteText(s, " Read Get" + p.Name);

    if (p.Write == Cell::Field)
        WriteText(s, " Write F" + p.Name);
    else if (p.Write == Cell::ProcFunc)
        WriteText(s, " Write Set" + p.Name);

    if (p.Default == Cell::Default)
        WriteText(s, " Default Def" + p.Name + "Value");
    else if (p.Default == Cell::StoredFunc)
        WriteText(s, " Stored Store" + p.Name);
    else if (p.Default == Cell::StoredTrue)
        WriteText(s, " Stored True");
    else if (p.Default == Cell::StoredFalse)
        WriteText(s, " Stored False");

    WriteText(s, ";");
    WriteLineBreak(s);
}

void WritePublishedPart(TIStream& s, const ComponentDescription& d) {
    WriteLine(s, std::string(IndentStep) + "Published");
    WriteLine(s, std::string(IndentStep) + "{ Published declarations }");
    for (const PropertyEntry& p : d.Properties)
        if (IsDeclared(p)) WritePropertyDeclaration(s, d, p);
}

}  // namespace

std::string UsesUnitName(std::string_view entryText) {
    if (auto slash = entryText.rfind('\\'); slash != std::string_view::npos) entryText.remove_prefix(slash + 1);
    if (auto dot = entryText.find('.'); dot != std::string_view::npos) entryText = entryText.substr(0, dot);
    return std::string(entryText);
}

void WriteInterfaceSection(TIStream& stream, const ComponentDescription& description,
                           const CurrentDateText& currentDate) {
    const ComponentDescription& d = description;
    WriteHeading(stream, d);
    WriteBanner(stream, d, currentDate);
    WriteUsesClause(stream, d);
    WriteConstants(stream, d);
    WriteLine(stream, "Type");
    WriteLine(stream, std::string(IndentStep) + d.ClassName + " = Class (" + d.AncestorClass + ")");
    WritePrivatePart(stream, d);
    WriteProtectedPart(stream, d);
    WritePublicPart(stream, d);
    WritePublishedPart(stream, d);
    WriteLine(stream, std::string(IndentStep) + "End;");
    WriteLineBreak(stream);
    WriteLine(stream, "Procedure Register;");
    WriteLineBreak(stream);
}

void WriteUnitText(TIStream& stream, const ComponentDescription& description, const CurrentDateText& currentDate) {
    WriteInterfaceSection(stream, description, currentDate);
    WriteImplementationSection(stream, description);
}
