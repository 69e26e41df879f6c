#include "host/GalleryDlg.h"

#include "platform/classes/ComponentStream.h"
#include "platform/classes/MethodTable.h"
#include "platform/controls/StdCtrls.h"

TClass TGalleryDlg::StaticClassType()
{
    static const TClassInfo info("TGalleryDlg", "GalleryDlg", TForm::StaticClassType(), FactoryOf<TGalleryDlg>(), {});
    static const bool methods = (RegisterMethods(&info, {Method("ExpertsChange", &TGalleryDlg::ExpertsChange),
                                                         Method("ExpertsDblClick", &TGalleryDlg::ExpertsDblClick)}),
                                 true);
    (void)methods;
    return &info;
}

TExpertGallery* TGalleryDlg::Experts() const { return StoredComponent<TExpertGallery>(this, "Experts"); }

void TGalleryDlg::ExpertsChange(TObject*)
{
    const int index = Experts()->ItemIndex();
    StoredComponent<TLabel>(this, "Comment")->SetCaption(index < 0 ? "" : Experts()->Entry(index).Comment);
    StoredComponent<TButton>(this, "OK")->SetEnabled(index >= 0);
}

void TGalleryDlg::ExpertsDblClick(TObject*)
{
    if (Experts()->ItemIndex() >= 0)
        SetModalResult(mrOk);
}
