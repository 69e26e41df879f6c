// The property grid: choices cycle on clicks, properties are added through the Add Property
// dialog, deleted, and moved up and down. Row 0 holds the titles; every row below is a property.
#include "wizard/TamrixDlg.h"

#include "generator/ComponentDescription.h"
#include "platform/module/Module.h"
#include "platform/rtl/SysUtils.h"
#include "wizard/Newprop.h"

#include <memory>
#include <span>

namespace {

enum : int32_t { NameCol = 0, TypeCol = 1, PublishedCol = 2, ReadCol = 3, WriteCol = 4, DefaultCol = 5 };

// The element after text in choices, the first after the last; a text found nowhere
// counts as the last element.
std::string NextChoice(std::span<const std::string_view> choices, const std::string& text)
{
    size_t at = 0;
    while (at + 1 < choices.size() && choices[at] != text)
        ++at;
    return std::string(choices[(at + 1) % choices.size()]);
}

} // namespace

void TTamrixDlg::ListMsgMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int16_t X, int16_t Y)
{
    int32_t col = -1, row = -1;
    ListMsg->MouseToCell(X, Y, col, row);
    if (row < 1)
        return;
    auto cell = [&](int32_t c) -> const std::string& { return ListMsg->Cells(c, row); };
    auto publish = [&] {
        if (cell(PublishedCol) == Cell::No)
            ListMsg->SetCells(PublishedCol, row, std::string(Cell::Yes));
    };
    switch (col) {
    case PublishedCol:
        ListMsg->SetCells(PublishedCol, row, std::string(cell(PublishedCol) == Cell::No ? Cell::Yes : Cell::No));
        break;
    case ReadCol:
    case WriteCol: {
        const std::string choice = NextChoice(ReadWriteChoices, cell(col));
        ListMsg->SetCells(col, row, choice);
        if (choice != Cell::No)
            publish();
        break;
    }
    case DefaultCol:
        if (cell(ReadCol) == Cell::No && cell(WriteCol) == Cell::No)
            break;
        publish();
        if (cell(DefaultCol) == Cell::Disabled)
            break;
        ListMsg->SetCells(DefaultCol, row, NextChoice(DefaultChoices, cell(DefaultCol)));
        break;
    default: break;
    }
}

void TTamrixDlg::BitBtn5Click(TObject* Sender)
{
    auto dialog = std::make_unique<TNewProperty>(Application);
    if (dialog->ShowModal() == mrOk && !dialog->Edit1->Text().empty() && !dialog->Edit2->Text().empty()) {
        const std::string name = dialog->Edit1->Text();
        // Compared in place, letter by letter: the look runs through every row at each Add.
        int32_t existing = -1;
        for (int32_t row = 1; row < ListMsg->RowCount() && existing < 0; ++row)
            if (SameText(ListMsg->Cells(NameCol, row), name))
                existing = row;
        if (existing >= 0) {
            ListMsg->SetRow(existing);
        } else {
            const int32_t row = ListMsg->RowCount();
            ListMsg->SetRowCount(row + 1);
            const std::string cells[] = {name,
                                         dialog->Edit2->Text(),
                                         std::string(Cell::Yes),
                                         std::string(Cell::Field),
                                         std::string(Cell::Field),
                                         std::string(Cell::No)};
            for (int32_t col = NameCol; col <= DefaultCol; ++col)
                ListMsg->SetCells(col, row, cells[col]);
        }
    }
    // A grid that lost its last property gets its title row back.
    if (ListMsg->RowCount() > 1 && ListMsg->FixedRows() == 0)
        ListMsg->SetFixedRows(1);
}

void TTamrixDlg::BitBtn6Click(TObject* Sender)
{
    // The title row is never deleted, also when it is selectable (no property left below
    // it once, and the grid rebuilt since).
    const int32_t current = ListMsg->Row();
    if (current < 1)
        return;
    for (int32_t i = current; i <= ListMsg->RowCount() - 2; ++i)
        for (int32_t col = 0; col < ListMsg->ColCount(); ++col)
            ListMsg->SetCells(col, i, ListMsg->Cells(col, i + 1));
    ListMsg->SetRowCount(ListMsg->RowCount() - 1);
}

void TTamrixDlg::SwapRows(int32_t a, int32_t b)
{
    for (int32_t col = 0; col < ListMsg->ColCount(); ++col) {
        const std::string kept = ListMsg->Cells(col, a);
        ListMsg->SetCells(col, a, ListMsg->Cells(col, b));
        ListMsg->SetCells(col, b, kept);
    }
}

void TTamrixDlg::SpeedButton1Click(TObject* Sender)
{
    const int32_t current = ListMsg->Row();
    if (current <= 1 || ListMsg->RowCount() <= 1)
        return;
    SwapRows(current, current - 1);
    ListMsg->SetRow(current - 1);
}

void TTamrixDlg::SpeedButton2Click(TObject* Sender)
{
    // Neither the last row nor the title row moves down.
    const int32_t current = ListMsg->Row();
    if (current >= ListMsg->RowCount() - 1 || current < 1)
        return;
    SwapRows(current, current + 1);
    ListMsg->SetRow(current + 1);
}
