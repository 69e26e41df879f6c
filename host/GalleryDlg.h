// File > New...: the gallery of the experts that make new items. OK chooses the selected
// one, as does a double click on it.
#pragma once

#include "host/ExpertGallery.h"
#include "platform/controls/Forms.h"
#include "platform/controls/StdCtrls.h"

class TGalleryDlg : public TForm {
public:
    explicit TGalleryDlg(TComponent* AOwner) : TForm(AOwner) {}
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    TExpertGallery* Experts() const { return FExperts; }
    TButton* OK() const { return FOK; }

    void ExpertsChange(TObject* Sender);
    void ExpertsDblClick(TObject* Sender);

private:
    TExpertGallery* FExperts = nullptr;
    TLabel* FComment = nullptr;
    TButton* FOK = nullptr;
};
