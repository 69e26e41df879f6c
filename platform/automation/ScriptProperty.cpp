#include "platform/automation/ScriptProperty.h"

#include "platform/automation/Automation.h"
#include "platform/classes/Strings.h"
#include "platform/controls/Grids.h"
#include "platform/controls/StdCtrls.h"
#include "platform/rtl/SysUtils.h"

namespace {

// "Items[2]" is the name Items with the index 2; "Cells[1,2]" has two.
struct TPart {
    std::string Name;
    std::vector<int32_t> Index;
    bool Indexed = false;
};

TPart ParsePart(const std::string& text)
{
    TPart part;
    size_t bracket = text.find('[');
    part.Name = text.substr(0, bracket);
    if (bracket == std::string::npos)
        return part;
    part.Indexed = true;
    std::string_view inner = std::string_view(text).substr(bracket + 1, text.size() - bracket - 2);
    while (!inner.empty()) {
        size_t comma = inner.find(',');
        int32_t value = StrToIntDef(inner.substr(0, comma), INT32_MIN);
        if (value == INT32_MIN)
            throw EAutomationError("Index of " + text + " is not a number");
        part.Index.push_back(value);
        inner.remove_prefix(comma == std::string_view::npos ? inner.size() : comma + 1);
    }
    return part;
}

void RequireIndexes(const TPart& part, size_t count, const std::string& shown)
{
    if (part.Index.size() != count)
        throw EAutomationError(shown + " takes " + std::to_string(count) + " index" + (count == 1 ? "" : "es"));
}

void CheckRange(int index, int count, const std::string& shown)
{
    if (index < 0 || index >= count)
        throw EAutomationError(shown + " is out of range (count " + std::to_string(count) + ")");
}

TScriptProperty StringsItem(TStrings* strings, int index, const std::string& shown)
{
    CheckRange(index, strings->Count(), shown);
    return {&StringTypeInfo, [=] { return TPropValue(strings->Strings(index)); },
            [=](const TPropValue& v) { strings->SetStrings(index, std::get<std::string>(v)); }};
}

// What the class library keeps public, not published.
bool PublicProperty(TObject* object, const TPart& part, const std::string& shown, TScriptProperty& found)
{
    if (auto* strings = dynamic_cast<TStrings*>(object); strings && SameText(part.Name, "Count") && !part.Indexed) {
        found = {&IntegerTypeInfo, [=] { return TPropValue(int32_t(strings->Count())); }, {}};
        return true;
    }
    if (auto* list = dynamic_cast<TCustomListBox*>(object)) {
        if (SameText(part.Name, "Selected") && part.Indexed) {
            RequireIndexes(part, 1, shown);
            int index = part.Index[0];
            CheckRange(index, list->Items()->Count(), shown);
            found = {&BooleanTypeInfo, [=] { return TPropValue(int32_t(list->Selected(index))); },
                     [=](const TPropValue& v) { list->SetSelected(index, std::get<int32_t>(v) != 0); }};
            return true;
        }
        if (SameText(part.Name, "ItemIndex") && !part.Indexed) {
            found = {&SmallintTypeInfo, [=] { return TPropValue(int32_t(list->ItemIndex())); },
                     [=](const TPropValue& v) { list->SetItemIndex(int16_t(std::get<int32_t>(v))); }};
            return true;
        }
    }
    if (auto* combo = dynamic_cast<TCustomComboBox*>(object); combo && SameText(part.Name, "ItemIndex") && !part.Indexed) {
        found = {&SmallintTypeInfo, [=] { return TPropValue(int32_t(combo->ItemIndex())); },
                 [=](const TPropValue& v) { combo->SetItemIndex(int16_t(std::get<int32_t>(v))); }};
        return true;
    }
    if (auto* grid = dynamic_cast<TStringGrid*>(object); grid && SameText(part.Name, "Cells") && part.Indexed) {
        RequireIndexes(part, 2, shown);
        const int32_t col = part.Index[0], row = part.Index[1];
        CheckRange(col, grid->ColCount(), shown);
        CheckRange(row, grid->RowCount(), shown);
        found = {&StringTypeInfo, [=] { return TPropValue(grid->Cells(col, row)); },
                 [=](const TPropValue& v) { grid->SetCells(col, row, std::get<std::string>(v)); }};
        return true;
    }
    if (auto* grid = dynamic_cast<TCustomGrid*>(object); grid && !part.Indexed) {
        // The current cell and the first row shown are public, not published.
        using Getter = int32_t (TCustomGrid::*)() const;
        using Setter = void (TCustomGrid::*)(int32_t);
        const struct {
            const char* Name;
            Getter Get;
            Setter Set;
        } cells[] = {{"Row", &TCustomGrid::Row, &TCustomGrid::SetRow},
                     {"Col", &TCustomGrid::Col, &TCustomGrid::SetCol},
                     {"TopRow", &TCustomGrid::TopRow, &TCustomGrid::SetTopRow}};
        for (const auto& cell : cells)
            if (SameText(part.Name, cell.Name)) {
                found = {&LongintTypeInfo, [=] { return TPropValue((grid->*cell.Get)()); },
                         [=](const TPropValue& v) { (grid->*cell.Set)(std::get<int32_t>(v)); }};
                return true;
            }
    }
    if (auto* form = dynamic_cast<TCustomForm*>(object); form && SameText(part.Name, "ModalResult") && !part.Indexed) {
        found = {&SmallintTypeInfo, [=] { return TPropValue(int32_t(form->ModalResult())); },
                 [=](const TPropValue& v) { form->SetModalResult(TModalResult(std::get<int32_t>(v))); }};
        return true;
    }
    if (auto* windowed = dynamic_cast<TWinControl*>(object); windowed && SameText(part.Name, "Focused") && !part.Indexed) {
        found = {&BooleanTypeInfo, [=] { return TPropValue(int32_t(windowed->Focused())); }, {}};
        return true;
    }
    if (auto* control = dynamic_cast<TControl*>(object); control && !part.Indexed) {
        if (SameText(part.Name, "Text")) {
            found = {&TCaptionTypeInfo, [=] { return TPropValue(control->Text()); },
                     [=](const TPropValue& v) { control->SetText(std::get<std::string>(v)); }};
            return true;
        }
        if (SameText(part.Name, "Enabled") || SameText(part.Name, "Visible")) {
            bool enabled = SameText(part.Name, "Enabled");
            found = {&BooleanTypeInfo,
                     [=] { return TPropValue(int32_t(enabled ? control->Enabled() : control->Visible())); },
                     [=](const TPropValue& v) {
                         bool on = std::get<int32_t>(v) != 0;
                         enabled ? control->SetEnabled(on) : control->SetVisible(on);
                     }};
            return true;
        }
    }
    return false;
}

} // namespace

TScriptProperty ResolveScriptProperty(TObject* object, const std::vector<std::string>& path)
{
    if (path.empty())
        throw EAutomationError("No property named");
    std::string shown;
    for (size_t i = 0; i < path.size(); ++i) {
        TPart part = ParsePart(path[i]);
        shown += (i ? "." : "") + path[i];
        bool last = i + 1 == path.size();
        TScriptProperty found;
        if (last && PublicProperty(object, part, shown, found))
            return found;
        const TPropInfo* prop = GetPropInfo(object, part.Name);
        if (!prop || !prop->Get)
            throw EAutomationError(object->ClassName() + " has no property " + shown);
        if (part.Indexed) {
            // An indexed string list property: Items[2], Lines[0].
            auto* strings = prop->PropType->Kind == tkClass ? dynamic_cast<TStrings*>(GetObjectProp(object, *prop)) : nullptr;
            if (!strings || !last)
                throw EAutomationError(shown + " is not a list of strings");
            RequireIndexes(part, 1, shown);
            return StringsItem(strings, part.Index[0], shown);
        }
        if (last) {
            found.Type = prop->PropType;
            found.Get = [=] { return prop->Get(object); };
            if (prop->Set)
                found.Set = [=](const TPropValue& v) { prop->Set(object, v); };
            return found;
        }
        if (prop->PropType->Kind != tkClass || !(object = GetObjectProp(object, *prop)))
            throw EAutomationError(shown + " holds no object");
    }
    throw EAutomationError("No property " + shown);
}
