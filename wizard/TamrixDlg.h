// TTamrixDlg: the wizard, a modal dialog of eight notebook pages that collects the
// description of a new component. Its layout is the stored form "TamrixDlg" (TamrixDlg.txt),
// bundled into the module that links the wizard; its handlers are bound by their names.
#pragma once

#include "platform/controls/Buttons.h"
#include "platform/controls/ExtCtrls.h"
#include "platform/controls/Forms.h"
#include "platform/controls/Grids.h"
#include "platform/controls/StdCtrls.h"

#include <cstdint>
#include <string>
#include <string_view>

class TKorElastic;

class TTamrixDlg : public TForm {
public:
    // Reads the stored form of the class from the resources of the module holding the
    // wizard and runs OnCreate, as a form class with a stored form is created. EResNotFound
    // when the module holds no such form; EReadError when it lacks one of the controls below.
    explicit TTamrixDlg(TComponent* AOwner);
    // Runs OnDestroy while the dialog is whole.
    ~TTamrixDlg() override;
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    // The controls of the stored form, set by the reader from the class's field table.
    TNotebook* SetupPage = nullptr;
    TKorElastic* KorElastic13 = nullptr;
    TKorElastic* KorElastic11 = nullptr;
    TKorElastic* KorElastic14 = nullptr;
    TBitBtn* btnCancel = nullptr;
    TBitBtn* Help = nullptr;
    TBitBtn* Prev = nullptr;
    TBitBtn* Next = nullptr;
    TBitBtn* btnCreate = nullptr;
    TImage* Image1 = nullptr;
    TEdit* VCLName = nullptr;
    TEdit* CompFileName = nullptr;
    TComboBox* ComPalete = nullptr;
    TCheckBox* EnableCom = nullptr;
    TCheckBox* EnableInit = nullptr;
    TListBox* ClassOutLine = nullptr;
    TCheckBox* ckConstr = nullptr;
    TCheckBox* ckPaint = nullptr;
    TCheckBox* ckDestr = nullptr;
    TCheckBox* ckLoaded = nullptr;
    TStringGrid* ListMsg = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    TSpeedButton* SpeedButton2 = nullptr;
    TStringGrid* MsgList = nullptr;
    TMemo* MemoMsg = nullptr;
    TListBox* UnitList = nullptr;
    TMemo* ObjMemo = nullptr;

    // True until the first visit of the ancestor page has filled the message grid and the
    // ancestor list.
    bool FirstVisit = true;
    // The column to which the generator pads names in declarations; set by every ancestor pick.
    int16_t NameColumnWidth = 8;
    // "RCIncludePath" of the settings file as read at creation, written back at destruction.
    std::string SavedRCIncludePath;

    // Handlers of the stored form -------------------------------------------------------

    void FormCreate(TObject* Sender);
    void FormDestroy(TObject* Sender);
    void NextClick(TObject* Sender);
    void PrevClick(TObject* Sender);
    void HelpClick(TObject* Sender);
    void SetupPagePageChanged(TObject* Sender);
    void VCLNameChange(TObject* Sender);
    void VCLNameExit(TObject* Sender);
    void CompFileNameKeyDown(TObject* Sender, uint16_t& Key, TShiftState Shift);
    void ClassOutLineClick(TObject* Sender);
    void ListMsgMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int16_t X, int16_t Y);
    void BitBtn5Click(TObject* Sender);
    void BitBtn6Click(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void MsgListMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int16_t X, int16_t Y);
    // OnClick of btnCreate, after the button has set the result OK: when units that the unit
    // needs are not selected, asks whether to select them. Yes selects them, No leaves the
    // units as chosen, Cancel keeps the dialog open.
    void btnCreateClick(TObject* Sender);

    // Appends name to list's items unless an item equals it with the letters a to z
    // upper-cased; selects nothing.
    static void AddUnitOnce(TListBox* List, const std::string& Name);

    // The property grid's click cycles.
    static constexpr std::string_view ReadWriteChoices[3] = {"No", "Field", "Proc/Func"};
    static constexpr std::string_view DefaultChoices[5] = {"No", "Default", "Stored Func", "Stored True",
                                                           "Stored False"};

protected:
    // Binds the controls, gives the memo its catalogue and the buttons their pictures, then
    // runs OnCreate.
    void Loaded() override;

private:
    struct TNoStoredForm {};
    // An empty form of the class, into which a stream reader reads the stored form.
    TTamrixDlg(TComponent* AOwner, TNoStoredForm);

    void LoadPictures();
    // What the page-changed handler prepares on entering the ancestor page and the Uses page.
    void PrepareAncestorPage();
    void PrepareSummary();
    void FillMessageGrid();
    void FillAncestorList();
    bool NamesAcceptable() const;
    void FillPalette();
    void ReadIncludePath();
    void WriteIncludePath();
    void SwapRows(int32_t a, int32_t b);
    // Selects the unit in UnitList: the first item naming it in the uses clause, else a new one.
    void SelectRequiredUnit(const std::string& name);

    bool FIncludePathRead = false;
};

// Stored forms and formtool find both dialogs (and the panel they are laid out with) by class
// name: registered with the module's classes, once. The main block of a library that holds
// the wizard calls it; a program has it from its start.
void RegisterWizardClasses();
