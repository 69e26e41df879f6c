// What the tests' own expert libraries share: an expert whose answers are given to it, and a
// log on standard error of what the host does with the library (releases, termination, the
// exit procedure), which the tests read back.
#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/ide/IStreams.h"
#include "platform/module/Module.h"

#include <cstdio>
#include <functional>
#include <string>

#define EXPERT_ENTRY extern "C" __attribute__((visibility("default")))

// One line "<library>: <text>" on standard error, unbuffered, so that it comes in order with
// the host's own lines.
inline void Log(const char* library, const std::string& text)
{
    std::fprintf(stderr, "%s: %s\n", library, text.c_str());
}

struct TExpertAnswers {
    std::string Name;
    std::string Comment;
    uint8_t Style = esForm;
    uint8_t State = esEnabled;
    std::string MenuText;
    bool Glyph = false;
    std::function<void()> Execute;
};

class TTestExpert : public TIExpert {
public:
    TTestExpert(const char* library, TExpertAnswers answers) : FLibrary(library), FAnswers(std::move(answers)) {}
    void Release() override
    {
        Log(FLibrary, "released " + FAnswers.Name);
        TIExpert::Release();
    }
    std::string ExpertName() override { return FAnswers.Name; }
    std::string ExpertComment() override { return FAnswers.Comment; }
    HBITMAP ExpertGlyph() override
    {
        if (!FAnswers.Glyph)
            return 0;
        // A 60 x 40 picture: a dark frame around a light face.
        TBitmap picture;
        picture.SetWidth(60);
        picture.SetHeight(40);
        picture.Canvas()->Brush()->SetColor(clNavy);
        picture.Canvas()->FillRect(TRect{0, 0, 60, 40});
        picture.Canvas()->Brush()->SetColor(clYellow);
        picture.Canvas()->FillRect(TRect{4, 4, 56, 36});
        return picture.ReleaseHandle();
    }
    uint8_t ExpertStyle() override { return FAnswers.Style; }
    uint8_t ExpertState() override { return FAnswers.State; }
    std::string ExpertIDString() override { return "Tests." + FAnswers.Name; }
    std::string ExpertMenuText() override { return FAnswers.MenuText; }
    void Execute() override
    {
        if (FAnswers.Execute)
            FAnswers.Execute();
    }

private:
    const char* FLibrary;
    TExpertAnswers FAnswers;
};

// Hands text to the host as a new module, as an expert does: a memory stream of its own,
// at position 0, released when the host has read it. Answers the host's answer.
inline bool HandOver(const std::string& moduleName, const std::string& text, uint8_t flags)
{
    if (!HostServices)
        return false;
    TIMemoryStream stream;
    stream.Write(text.data(), int32_t(text.size()));
    stream.Seek(0, 0);
    return HostServices->OpenNewModule(moduleName, &stream, nullptr, flags);
}

// Logs "exit procedure" when the library is unloaded, through its exit chain.
inline void InstallExitLog(const char* library)
{
    static const char* name = nullptr;
    static TExitProc saved = nullptr;
    name = library;
    saved = ExitProc;
    ExitProc = [] {
        Log(name, "exit procedure");
        ExitProc = saved;
    };
}
