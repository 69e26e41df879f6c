#include "host/GalleryDlg.h"

#include "platform/vcl/MethodTable.h"
#include "platform/vcl/StdCtrls.h"

TClass TGalleryDlg::StaticClassType()
{
    static const TClassInfo info("TGalleryDlg", "GalleryDlg", TForm::StaticClassType(), FactoryOf<TGalleryDlg>(), {});
    static const bool methods = (RegisterMethods(&info, {Method("ExpertsChange", &TGalleryDlg::ExpertsChange),
                                                         Method("ExpertsDblClick", &TGalleryDlg::ExpertsDblClick)}),
                                 true);
    (void)methods;
    return &info;
}

TExpertGallery* TGalleryDlg::Experts() const { return static_cast<TExpertGallery*>(FindComponent("Experts")); }

void TGalleryDlg::ExpertsChange(TObject*)
{
    const int index = Experts()->ItemIndex();
    static_cast<TLabel*>(FindComponent("Comment"))->SetCaption(index < 0 ? "" : Experts()->Entry(index).Comment);
    static_cast<TButton*>(FindComponent("OK"))->SetEnabled(index >= 0);
}

void TGalleryDlg::ExpertsDblClick(TObject*)
{
    if (Experts()->ItemIndex() >= 0)
        SetModalResult(mrOk);
}
