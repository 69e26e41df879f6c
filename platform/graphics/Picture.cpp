/*
 * Owns one graphic and passes that graphic's changes on as its own. Every replacement goes through
 * Hold, which takes ownership, connects the events and reports the change. Assigning, loading and
 * reading all prepare a separate bitmap first and hand it over only when it is complete, so a
 * failure on the way leaves the present graphic in place.
 */
#include "platform/graphics/Picture.h"

#include <filesystem>

#include "platform/classes/Reader.h"
#include "platform/classes/TypInfo.h"
#include "platform/classes/Writer.h"
#include "platform/rtl/SysUtils.h"

TClass TPicture::StaticClassType()
{
    static const TClassInfo info("TPicture", "Graphics", TPersistent::StaticClassType(), FactoryOf<TPicture>(), {});
    return &info;
}

TPicture::TPicture() = default;

TPicture::~TPicture() = default;

void TPicture::Changed()
{
    if (OnChange)
        OnChange(this);
}

void TPicture::Hold(std::unique_ptr<TGraphic> graphic)
{
    FGraphic = std::move(graphic);
    // The graphic's own OnChange is taken over here, so later edits to the bitmap reach this
    // picture's OnChange. The captured pointer stays valid because the picture owns the graphic.
    if (FGraphic)
        FGraphic->OnChange = [this](TObject*) { Changed(); };
    Changed();
}

void TPicture::SetGraphic(TGraphic* value)
{
    if (!value) {
        // Emptying a picture that is already empty raises no event.
        if (FGraphic)
            Hold(nullptr);
        return;
    }
    // Bitmaps are the one kind of graphic there is.
    auto* bitmap = dynamic_cast<TBitmap*>(value);
    if (!bitmap)
        throw EInvalidGraphic("Unsupported graphic format");
    auto copy = std::make_unique<TBitmap>();
    // The copy is made before Hold releases the old graphic, so value may be the very graphic held
    // now.
    copy->Assign(bitmap);
    Hold(std::move(copy));
}

// On an empty picture this getter changes state and raises OnChange. The picture keeps ownership,
// and the pointer is good only until another graphic is held.
TBitmap* TPicture::Bitmap()
{
    auto* bitmap = dynamic_cast<TBitmap*>(FGraphic.get());
    if (!bitmap) {
        auto fresh = std::make_unique<TBitmap>();
        bitmap = fresh.get();
        Hold(std::move(fresh));
    }
    return bitmap;
}

void TPicture::LoadFromFile(const std::string& fileName)
{
    // Upper case makes the test ignore case, so "photo.bmp" and "photo.Bmp" both pass.
    std::string extension = UpperCase(std::filesystem::path(fileName).extension().string());
    if (extension != ".BMP")
        throw EInvalidGraphic("Unknown picture file extension (" + extension + ")");
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->LoadFromFile(fileName);
    Hold(std::move(bitmap));
}

void TPicture::SaveToFile(const std::string& fileName)
{
    if (!FGraphic)
        throw EInvalidGraphicOperation("Cannot save an empty picture");
    FGraphic->SaveToFile(fileName);
}

void TPicture::Assign(TPersistent* source)
{
    if (!source) {
        SetGraphic(nullptr);
    } else if (auto* picture = dynamic_cast<TPicture*>(source)) {
        // A picture assigned to itself is left alone, without a copy or an event; an empty source
        // picture empties this one.
        if (picture != this)
            SetGraphic(picture->Graphic());
    } else if (auto* graphic = dynamic_cast<TGraphic*>(source)) {
        SetGraphic(graphic);
    } else {
        TPersistent::Assign(source);
    }
}

void TPicture::DefineProperties(TFiler* filer)
{
    filer->DefineProperty(
        "Data",
        [this](TReader* reader) {
            if (reader->ReadValue() != vaBinary)
                reader->ReadError("Invalid property value: picture data expected");
            std::string data = reader->ReadBinaryData();
            // The first byte is the length of the class name. For TBitmap it is 7, the name fills
            // bytes 1 to 7, and the graphic's data starts at byte 8.
            size_t nameLength = data.empty() ? 0 : uint8_t(data[0]);
            // Empty data fails here too, since one length byte is the least there can be; the
            // substr calls below therefore start within the data.
            if (data.size() < 1 + nameLength)
                throw EInvalidGraphic("Picture data is cut short");
            std::string className = data.substr(1, nameLength);
            if (!SameText(className, "TBitmap"))
                throw EInvalidGraphic("Unsupported graphic format " + className);
            auto bitmap = std::make_unique<TBitmap>();
            // ReadData reports its change before Hold connects the events, so the owner hears of
            // the new picture once.
            bitmap->ReadData(std::string_view(data).substr(1 + nameLength));
            Hold(std::move(bitmap));
        },
        [this](TWriter* writer) {
            // FGraphic is used unchecked, so this writer must run only when the condition passed
            // last to DefineProperty is true.
            std::string className = FGraphic->ClassName();
            std::string data(1, char(className.size()));
            data += className;
            data += FGraphic->WriteData();
            writer->WriteBinary(data);
        },
        FGraphic && !FGraphic->Empty());
}
