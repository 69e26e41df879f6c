// TPicture: holds one graphic (here a bitmap) for a control that shows a picture, and tells
// its owner when the picture changes.
#pragma once

#include <memory>
#include <string>

#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Export.h"

class TAMRIX_PLATFORM_EXPORT TPicture : public TPersistent {
public:
    TPicture();
    ~TPicture() override;

    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    // The graphic held, or nullptr when the picture is empty.
    TGraphic* Graphic() const { return FGraphic.get(); }
    // Holds a copy of value (nullptr empties the picture).
    void SetGraphic(TGraphic* value);
    // The graphic as a bitmap; an empty picture gets a new, empty bitmap.
    TBitmap* Bitmap();
    void SetBitmap(TBitmap* value) { SetGraphic(value); }

    int Width() const { return FGraphic ? FGraphic->Width() : 0; }
    int Height() const { return FGraphic ? FGraphic->Height() : 0; }

    // Chooses the graphic by the file's extension (".bmp"); raises EInvalidGraphic for others.
    void LoadFromFile(const std::string& fileName);
    // Raises EInvalidGraphicOperation for an empty picture.
    void SaveToFile(const std::string& fileName);

    // Takes another picture's graphic, a graphic, or nullptr (empty).
    void Assign(TPersistent* source) override;
    // A stored form holds the picture as "Data": the graphic's class name, then its data.
    void DefineProperties(TFiler* filer) override;

    TNotifyEvent OnChange;

private:
    void Hold(std::unique_ptr<TGraphic> graphic);
    void Changed();

    std::unique_ptr<TGraphic> FGraphic;
};

inline constexpr TTypeInfo TPictureTypeInfo{
    tkClass, "TPicture", "Graphics", otSLong, 0, 0, {}, nullptr, &TPicture::StaticClassType};
