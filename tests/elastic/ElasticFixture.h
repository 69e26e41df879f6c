// What the elastic panel tests share: a parent that owns its panels and children, stored
// forms read and written through the real stream classes, and painting onto a bitmap.
#pragma once

#include "elastic/KorElastic.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/ComponentStream.h"
#include "platform/classes/FormStream.h"
#include "platform/classes/Streams.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/Forms.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace elastic_test {

// A control's place, compared as one value.
struct Bounds {
    int Left, Top, Width, Height;
    friend bool operator==(const Bounds&, const Bounds&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Bounds& b)
    {
        return os << b.Left << "," << b.Top << " " << b.Width << "x" << b.Height;
    }
};

inline Bounds BoundsOf(const TControl* c) { return {c->Left(), c->Top(), c->Width(), c->Height()}; }

// Reads a text form into instance (or a new component of the form's class).
inline TComponent* ReadText(const std::string& text, TComponent* instance = nullptr)
{
    const std::string binary = ObjectTextToBinary(text);
    TMemoryStream stream;
    stream.Write(binary.data(), int32_t(binary.size()));
    stream.SetPosition(0);
    return ReadComponent(stream, instance);
}

// A stored form of the source tree, read through the real loader with the classes it
// uses registered, then painted once as its window would be.
inline std::unique_ptr<TComponent> LoadStoredForm(const std::string& relativePath)
{
    RegisterClasses({TForm::StaticClassType(), TButton::StaticClassType(), TCheckBox::StaticClassType(),
                     TEdit::StaticClassType(), TLabel::StaticClassType()});
    std::ifstream file(std::string(TAMRIX_SOURCE_DIR) + "/" + relativePath);
    std::stringstream text;
    text << file.rdbuf();
    std::unique_ptr<TComponent> form(ReadText(text.str()));
    auto* root = dynamic_cast<TForm*>(form.get());
    EXPECT_NE(root, nullptr) << relativePath;
    if (root) {
        TBitmap picture;
        picture.SetWidth(root->Width());
        picture.SetHeight(root->Height());
        root->PaintTo(picture.Canvas(), 0, 0);
        if (const char* out = std::getenv("TAMRIX_FORM_PNG"))
            picture.SaveToPNGFile(out);
    }
    return form;
}

inline std::string WriteBinary(TComponent* component)
{
    TMemoryStream stream;
    WriteComponent(stream, component);
    return std::string(static_cast<const char*>(stream.Memory()), size_t(stream.Size()));
}

inline std::string WriteText(TComponent* component) { return ObjectBinaryToText(WriteBinary(component)); }

// A panel inside a parent that owns it, with children made on demand.
class ElasticTest : public ::testing::Test {
protected:
    ElasticTest()
    {
        Parent.SetBounds(0, 0, 600, 400);
        Parent.HandleNeeded();
        Panel = MakePanel("Panel");
    }

    TKorElastic* MakePanel(const std::string& name)
    {
        auto* panel = new TKorElastic(&Parent);
        panel->SetName(name);
        panel->SetParent(&Parent);
        // A window of its own, as on a shown form: moves and sizes come back as messages.
        panel->HandleNeeded();
        return panel;
    }

    // Children of panel, in insertion order, 10 x 10 at (500, 500) so a placed child shows;
    // windowed ones have windows of their own.
    std::vector<TControl*> AddChildren(TKorElastic* panel, int count, bool windowed = false)
    {
        std::vector<TControl*> children;
        for (int i = 0; i < count; ++i) {
            TControl* child = windowed ? new TWinControl(&Parent) : new TControl(&Parent);
            child->SetBounds(500, 500, 10, 10);
            child->SetParent(panel);
            children.push_back(child);
        }
        return children;
    }

    // Sets the stored child order as a stream does.
    static void ReadOrder(TKorElastic* panel, const std::string& items)
    {
        ReadText("object " + panel->Name() + ": TKorElastic\n  CtOrd = (" + items + ")\nend\n", panel);
    }

    // One paint onto a bitmap of the panel's size, which it returns.
    static std::unique_ptr<TBitmap> Paint(TKorElastic* panel)
    {
        auto bitmap = std::make_unique<TBitmap>();
        bitmap->SetWidth(panel->Width());
        bitmap->SetHeight(panel->Height());
        panel->PaintOn(*bitmap->Canvas());
        return bitmap;
    }

    TWinControl Parent{nullptr};
    TKorElastic* Panel;
};

} // namespace elastic_test
