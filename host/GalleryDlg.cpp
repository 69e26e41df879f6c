/*
 * Keeps the comment and the OK button in step with the gallery's selection, and ends the dialog
 * with mrOk on a double click while an entry is selected.
 */
#include "host/GalleryDlg.h"

#include "platform/classes/FieldTable.h"
#include "platform/classes/MethodTable.h"
#include "platform/controls/StdCtrls.h"

TClass TGalleryDlg::StaticClassType()
{
    static const TClassInfo info("TGalleryDlg", "GalleryDlg", TForm::StaticClassType(), FactoryOf<TGalleryDlg>(), {});
    // The handlers, like the fields below, are registered under text names, which a rename in the
    // class does not change.
    static const bool methods = (RegisterMethods(&info, {Method("ExpertsChange", &TGalleryDlg::ExpertsChange),
                                                         Method("ExpertsDblClick", &TGalleryDlg::ExpertsDblClick)}),
                                 true);
    static const bool fields =
        (RegisterFields(&info, {Field("Experts", &TGalleryDlg::FExperts), Field("Comment", &TGalleryDlg::FComment),
                                Field("OK", &TGalleryDlg::FOK)}),
         true);
    (void)methods;
    (void)fields;
    return &info;
}

void TGalleryDlg::ExpertsChange(TObject*)
{
    // Tested before Entry is called, which throws for -1; without a selection the comment is
    // emptied and OK disabled.
    const int index = Experts()->ItemIndex();
    FComment->SetCaption(index < 0 ? "" : Experts()->Entry(index).Comment);
    FOK->SetEnabled(index >= 0);
}

void TGalleryDlg::ExpertsDblClick(TObject*)
{
    if (Experts()->ItemIndex() >= 0)
        SetModalResult(mrOk);
}
