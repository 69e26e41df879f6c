// TGraphic: the base of pictures that a canvas can draw and a stream can hold.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classes/Classes.h"
#include "platform/rtl/Export.h"
#include "platform/win/WinTypes.h"

class TCanvas;

class TAMRIX_PLATFORM_EXPORT TGraphic : public TPersistent {
public:
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    virtual bool Empty() const = 0;
    virtual int Width() const = 0;
    virtual void SetWidth(int value) = 0;
    virtual int Height() const = 0;
    virtual void SetHeight(int value) = 0;

    // Reads the picture from the stream's position to its end.
    virtual void LoadFromStream(TStream* stream);
    virtual void SaveToStream(TStream* stream);
    // Through a file stream: EFOpenError / EFCreateError when the file cannot be opened or made.
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName);

    // A stored form holds the picture as the binary property "Data".
    void DefineProperties(TFiler* filer) override;
    // That data: the byte count of the file as 32 bits, then the file. EInvalidGraphic for
    // data that is cut short or holds no picture.
    std::string WriteData();
    void ReadData(std::string_view data);

    bool Modified() const { return FModified; }
    void SetModified(bool value);

    TNotifyEvent OnChange;

protected:
    friend class TCanvas;

    // Paints the whole picture into rect of the canvas, stretched to fit.
    virtual void Draw(TCanvas* canvas, const TRect& rect) = 0;
    // Marks the picture modified and tells OnChange.
    virtual void Changed(TObject* sender);
    // The picture from the bytes of a file; what LoadFromFile and LoadFromStream share.
    virtual void LoadFromBytes(const std::vector<uint8_t>& bytes) = 0;
    virtual std::vector<uint8_t> SaveToBytes() = 0;

private:
    bool FModified = false;
};
