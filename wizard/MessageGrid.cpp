// The message grid: filled once from the catalogue lines of the hidden memo; the user only
// toggles the Override cells.
#include "wizard/TamrixDlg.h"

#include "generator/ComponentDescription.h"
#include "generator/MessageCatalogue.h"

void TTamrixDlg::FillMessageGrid()
{
    TStrings* catalogue = MemoMsg->Lines();
    MsgList->SetRowCount(catalogue->Count() + 1);
    for (int k = 0; k < catalogue->Count(); ++k) {
        const CatalogueMessage message = SplitCatalogueLine(catalogue->Strings(k));
        MsgList->SetCells(0, k + 1, message.Name);
        MsgList->SetCells(1, k + 1, std::string(Cell::No));
        MsgList->SetCells(2, k + 1, message.Description);
    }
}

void TTamrixDlg::MsgListMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int16_t X, int16_t Y)
{
    int32_t col = -1, row = -1;
    MsgList->MouseToCell(X, Y, col, row);
    if (col != 1 || row < 1)
        return;
    MsgList->SetCells(1, row, std::string(MsgList->Cells(1, row) == Cell::No ? Cell::Yes : Cell::No));
}
