/*
 * Writes the first half of a generated Pascal unit: heading, banner, uses clause, default
 * constants and the class declaration with its four visibility parts. It also holds the function
 * that joins both halves into a whole unit. All of it is driven by one description that is only
 * read, and the text goes straight to the stream, so the order of the calls is the layout of the
 * unit. What is declared here needs a body from the implementation writer under the same
 * condition.
 */
#include "generator/UnitLines.h"
#include "generator/UnitText.h"
#include "generator/UnitWriter.h"

namespace {

void WriteHeading(TIStream& s, const ComponentDescription& d)
{
    WriteLine(s, "Unit ", d.UnitName, ";");
    WriteLineBreak(s);
    WriteLine(s, "Interface");
    WriteLineBreak(s);
}

// The date callback is asked twice, first for the creation line and then for the update line. A
// callback that gives different texts depends on that order.
void WriteBanner(TIStream& s, const ComponentDescription& d, const CurrentDateText& currentDate)
{
    WriteLine(s, UnitLines::BannerTop);
    WriteLine(s, UnitLines::BannerTitle);
    WriteLine(s, "  Author      : ");
    WriteLine(s, "  Unit        : ", d.UnitName);
    WriteLine(s, "  Component   : ", d.ClassName);
    WriteLine(s, "  Ancestor    : ", d.AncestorClass);
    WriteLine(s, "  Version     : 1.0");
    WriteLine(s, UnitLines::CreatedLabel, currentDate());
    WriteLine(s, UnitLines::UpdatedLabel, currentDate());
    WriteLine(s, "  Comment     : ");
    WriteLine(s, "  Note        : ");
    WriteLine(s, UnitLines::BannerTitle);
    WriteLine(s, UnitLines::BannerBottom);
}

void WriteUsesClause(TIStream& s, const ComponentDescription& d)
{
    WriteLine(s, UnitLines::Uses);
    // The last selected entry is found beforehand, since unselected ones may follow it. With A and
    // C selected and B not, the lines are "A," and "C;". Entries are compared by address, so two
    // with the same text still get the right ending.
    const UnitEntry* last = nullptr;
    for (const UnitEntry& entry : d.Units)
        if (entry.Selected)
            last = &entry;
    for (const UnitEntry& entry : d.Units)
        if (entry.Selected)
            WriteLine(s, IndentStep, UsesUnitName(entry.Text), &entry == last ? ";" : ",");
    WriteLineBreak(s);
}

// The Const heading waits for the first property that needs a constant, because a Pascal Const
// section may not be empty. A property without a field still gets its constant, since its Default
// clause names it.
void WriteConstants(TIStream& s, const ComponentDescription& d)
{
    bool any = false;
    for (const PropertyEntry& p : d.Properties) {
        if (!HasDefaultConstant(p))
            continue;
        if (!any)
            WriteLine(s, UnitLines::Const);
        any = true;
        // For a property Count of type Integer with the value 5 this gives DefCountValue, " = 5;"
        // and a comment naming Count and Integer.
        WriteLine(s, FittedTo{d.NameColumnWidth, {IndentStep, "Def", p.Name, "Value"}}, " = ", p.DefaultValue,
                  "; { Set default value for ", p.Name, " (", p.TypeName, ") property}");
    }
    if (any)
        WriteLineBreak(s);
}

void WritePrivatePart(TIStream& s, const ComponentDescription& d)
{
    WriteLine(s, UnitLines::Private);
    WriteLine(s, IndentStep, "{ Private declarations }");
    // One "No" is not enough to drop the field: a property with Read "No" and Write "Field" still
    // needs it for its Write clause.
    for (const PropertyEntry& p : d.Properties)
        if (HasField(p))
            WriteLine(s, TwoSteps, FittedTo{d.NameColumnWidth, {"F", p.Name}}, " : ", p.TypeName, ";");
    for (const MessageEntry& m : d.Messages) {
        if (!IsOverridden(m))
            continue;
        const NameParts method = SplitAtFirstUnderscore(m.Name);
        if (d.EnableComments)
            WriteLine(s, TwoSteps, "{ ", m.Description, " }");
        const int w = d.NameColumnWidth;
        // The method name loses its first underscore but the Message directive keeps the full
        // constant: WM_TIMER gives procedure WMTIMER with a TWMTIMER parameter and "Message
        // WM_TIMER;". Names that do not start with "WM" take the general TMessage.
        if (HasOwnRecordType(m))
            WriteLine(s, TwoSteps, FittedTo{w, {"Procedure ", method.Head, method.Tail}}, "( Var Msg : T", method.Head,
                      method.Tail, " ); Message ", m.Name, ";");
        else
            WriteLine(s, TwoSteps, FittedTo{w, {"Procedure ", method.Head, method.Tail}},
                      "( Var Msg : TMessage ); Message ", m.Name, ";");
    }
}

void WriteProtectedPart(TIStream& s, const ComponentDescription& d)
{
    WriteLine(s, UnitLines::Protected);
    WriteLine(s, IndentStep, "{ Protected declarations }");
    if (d.OverrideLoaded)
        WriteLine(s, UnitLines::LoadedDeclaration);
    if (d.OverridePaint)
        WriteLine(s, UnitLines::PaintDeclaration);
    // These methods are named by the Stored, Read and Write clauses of the published part, so the
    // prefixes Store, Get and Set must be the same there.
    for (const PropertyEntry& p : d.Properties) {
        if (!IsDeclared(p))
            continue;
        if (HasStoreFunction(p))
            WriteLine(s, TwoSteps, "Function  Store", p.Name, " : Boolean;");
        if (HasReadFunction(p))
            WriteMethod(s, true, true, "", {"Get", p.Name}, "", p.TypeName);
        if (HasWriteProcedure(p))
            WriteMethod(s, true, false, "", {"Set", p.Name}, {"Const New", p.Name, " : ", p.TypeName}, "");
    }
}

void WritePublicPart(TIStream& s, const ComponentDescription& d)
{
    WriteLine(s, UnitLines::Public);
    WriteLine(s, IndentStep, "{ Public declarations }");
    if (d.OverrideConstructor)
        WriteLine(s, UnitLines::ConstructorDeclaration);
    if (d.OverrideDestructor)
        WriteLine(s, UnitLines::DestructorDeclaration);
}

// The one line written in pieces: name and type, then the read, write and default or storage clauses.
void WritePropertyDeclaration(TIStream& s, const ComponentDescription& d, const PropertyEntry& p)
{
    WriteText(s, TwoSteps);
    // With Read and Write both "No" the type is left out too. In Pascal "Property Color;"
    // redeclares an inherited property, which is how one of the ancestor's is published without a
    // new field.
    if (HasField(p))
        WriteText(s, FittedTo{d.NameColumnWidth, {"Property ", p.Name}}, " : ", p.TypeName);
    else
        WriteText(s, "Property ", p.Name);

    if (CellIs(p.Read, Cell::Field))
        WriteText(s, " Read F", p.Name);
    else if (CellIs(p.Read, Cell::ProcFunc))
        WriteText(s, " Read Get", p.Name);

    if (CellIs(p.Write, Cell::Field))
        WriteText(s, " Write F", p.Name);
    else if (CellIs(p.Write, Cell::ProcFunc))
        WriteText(s, " Write Set", p.Name);

    // The cell holds one word, so at most one clause is written. "No", or a word not listed here,
    // adds none and leaves Pascal's own rule in force.
    if (CellIs(p.Default, Cell::Default))
        WriteText(s, " Default Def", p.Name, "Value");
    else if (CellIs(p.Default, Cell::StoredFunc))
        WriteText(s, " Stored Store", p.Name);
    else if (CellIs(p.Default, Cell::StoredTrue))
        WriteText(s, " Stored True");
    else if (CellIs(p.Default, Cell::StoredFalse))
        WriteText(s, " Stored False");

    WriteText(s, ";");
    WriteLineBreak(s);
}

void WritePublishedPart(TIStream& s, const ComponentDescription& d)
{
    WriteLine(s, UnitLines::Published);
    WriteLine(s, IndentStep, "{ Published declarations }");
    for (const PropertyEntry& p : d.Properties)
        if (IsDeclared(p))
            WritePropertyDeclaration(s, d, p);
}

} // namespace

// Turns an entry that may be a file path into the bare unit name: "C:\V1.0\GRIDS.PAS" gives
// "GRIDS". The result is a view into the caller's text and is valid only as long as that text.
std::string_view UsesUnitName(std::string_view entryText)
{
    // The folder has to go first; otherwise the dot in "V1.0" would be taken as the start of the
    // extension.
    if (auto slash = entryText.rfind('\\'); slash != std::string_view::npos)
        entryText.remove_prefix(slash + 1);
    // The cut is at the first dot, so "GRIDS.OLD.PAS" also gives "GRIDS".
    if (auto dot = entryText.find('.'); dot != std::string_view::npos)
        entryText = entryText.substr(0, dot);
    return entryText;
}

void WriteInterfaceSection(TIStream& stream, const ComponentDescription& description,
                           const CurrentDateText& currentDate)
{
    const ComponentDescription& d = description;
    WriteHeading(stream, d);
    WriteBanner(stream, d, currentDate);
    WriteUsesClause(stream, d);
    WriteConstants(stream, d);
    WriteLine(stream, "Type");
    // Opens the class; the four parts that follow are its body, and the ClassEnd line has to come
    // after the last of them.
    WriteLine(stream, IndentStep, d.ClassName, " = Class (", d.AncestorClass, ")");
    WritePrivatePart(stream, d);
    WriteProtectedPart(stream, d);
    WritePublicPart(stream, d);
    WritePublishedPart(stream, d);
    WriteLine(stream, UnitLines::ClassEnd);
    WriteLineBreak(stream);
    WriteLine(stream, "Procedure Register;");
    WriteLineBreak(stream);
}

// Both halves must get the same description, and the interface must come first, as Pascal
// requires.
void WriteUnitText(TIStream& stream, const ComponentDescription& description, const CurrentDateText& currentDate)
{
    WriteInterfaceSection(stream, description, currentDate);
    WriteImplementationSection(stream, description);
}
