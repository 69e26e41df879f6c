// Components written to and read from form streams: properties by their type
// information, children, extra properties, Loaded, event binding, and malformed forms.
#include "platform/classes/ComponentStream.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/Component.h"
#include "platform/classes/FieldTable.h"
#include "platform/classes/FormStream.h"
#include "platform/classes/MethodTable.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Streams.h"
#include "platform/classes/TypInfo.h"
#include "platform/classes/Writer.h"
#include "platform/controls/Forms.h"
#include "platform/module/Module.h"
#include "platform/rtl/SysUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

namespace {

enum TShape : uint8_t { shNone, shRound, shSquare };
constexpr std::string_view ShapeNames[] = {"shNone", "shRound", "shSquare"};
// The names are looked up by ordinal, so ShapeNames must stay in the order of TShape, and the
// bounds 0 and 2 must follow its first and last values.
constexpr TTypeInfo TShapeTypeInfo{tkEnumeration, "TShape", "ComponentStreamTest", otUByte, 0, 2, ShapeNames};
// Has no names of its own: the elements of a set such as [shRound, shSquare] get theirs from the
// element type given last.
constexpr TTypeInfo TShapesTypeInfo{tkSet, "TShapes", "ComponentStreamTest", otUByte, 0, 0, {}, &TShapeTypeInfo};
using TShapes = TSet<TShape>;

// Raised by the TTestItem constructor and lowered by its destructor, derived classes included. A
// test that ends with it above 0 has lost a component, and one that reads into a local form sees 1
// while that form lives.
int LiveItems = 0;
// Component names in the order their Loaded ran. It outlives a single test, so SetUp empties it.
std::vector<std::string> LoadedLog;

// A persistent object held by a class property, streamed as "Font.Size".
class TTestFont : public TPersistent {
public:
    // The function-local static is built once, at the first call, and its address stands for the
    // class from then on.
    static TClass StaticClassType()
    {
        // Size has no default, so it is written even when it still holds 8, which is why Font.Size
        // appears for every component in StoredForm. Style has the empty set as its default and is
        // left out while empty.
        static const TClassInfo info(
            "TTestFont", "Tests", TPersistent::StaticClassType(), FactoryOf<TTestFont>(),
            {Property("Size", IntegerTypeInfo, &TTestFont::Size, &TTestFont::SetSize),
             Property("Style", TShapesTypeInfo, &TTestFont::Style, &TTestFont::SetStyle, DefaultValue(0))});
        return &info;
    }
    TClass ClassType() const override { return StaticClassType(); }
    int16_t Size() const { return FSize; }
    void SetSize(int16_t value) { FSize = value; }
    TShapes Style() const { return FStyle; }
    void SetStyle(TShapes value) { FStyle = value; }

private:
    int16_t FSize = 8;
    TShapes FStyle;
};

// A component with a property of every kind, that holds children as a control holds controls.
class TTestItem : public TComponent {
public:
    explicit TTestItem(TComponent* owner) : TComponent(owner) { ++LiveItems; }
    // Unlinks both ways before the memory goes. The parent must not keep a pointer to this item,
    // and a child that outlives it must not reach into its FChildren from its own destructor.
    // Children are only detached, not deleted, because being a parent here is not the same as
    // being the owner.
    ~TTestItem() override
    {
        Destroying();
        if (FParentItem)
            std::erase(FParentItem->FChildren, this);
        for (TTestItem* child : FChildren)
            child->FParentItem = nullptr;
        --LiveItems;
    }

    static TClass StaticClassType()
    {
        // The order of this table is the order in which the writer puts properties out. A property
        // equal to its default is skipped: an untouched item writes no Count, Letter or Enabled.
        // Font has a getter but no setter, so the reader fills the object already there, one
        // nested property at a time. Position is wrapped in Public, which leaves it reachable by
        // name but out of the stored form.
        static const TClassInfo info(
            "TTestItem", "Tests", TComponent::StaticClassType(), FactoryOf<TTestItem>(),
            {Property("Count", IntegerTypeInfo, &TTestItem::Count, &TTestItem::SetCount, DefaultValue(0)),
             Property("Big", LongintTypeInfo, &TTestItem::Big, &TTestItem::SetBig, DefaultValue(0)),
             Property("Letter", CharTypeInfo, &TTestItem::Letter, &TTestItem::SetLetter, DefaultValue('a')),
             Property("Shape", TShapeTypeInfo, &TTestItem::Shape, &TTestItem::SetShape, DefaultValue(shNone)),
             Property("Shapes", TShapesTypeInfo, &TTestItem::Shapes, &TTestItem::SetShapes, DefaultValue(0)),
             Property("Caption", StringTypeInfo, &TTestItem::Caption, &TTestItem::SetCaption),
             Property("Enabled", BooleanTypeInfo, &TTestItem::Enabled, &TTestItem::SetEnabled, DefaultValue(1)),
             Property("Buddy", TTestItemTypeInfo(), &TTestItem::Buddy, &TTestItem::SetBuddy),
             Property("Font", TTestFontTypeInfo(), &TTestItem::Font),
             Property("OnClick", TNotifyEventTypeInfo, &TTestItem::OnClickEvent, &TTestItem::SetOnClick),
             Public(Property("Position", IntegerTypeInfo, &TTestItem::Position, &TTestItem::SetPosition))});
        return &info;
    }
    TClass ClassType() const override { return StaticClassType(); }

    // Holds the address of StaticClassType, not its result. StaticClassType calls this function
    // while its own static is still being built, so calling it back from here would enter that
    // initialization a second time.
    static const TTypeInfo& TTestItemTypeInfo()
    {
        static const TTypeInfo type{tkClass, "TTestItem", "ComponentStreamTest",      otSLong, 0, 0,
                                    {},      nullptr,     &TTestItem::StaticClassType};
        return type;
    }
    static const TTypeInfo& TTestFontTypeInfo()
    {
        static const TTypeInfo type{tkClass, "TTestFont", "ComponentStreamTest",      otSLong, 0, 0,
                                    {},      nullptr,     &TTestFont::StaticClassType};
        return type;
    }

    int16_t Count() const { return FCount; }
    void SetCount(int16_t value)
    {
        // The check comes before the store, so a rejected value leaves the old count in place. The
        // reader has to turn this exception into one that also names the property and the byte.
        if (value < 0)
            throw EPropertyError("Count must not be negative.");
        FCount = value;
        // Notes whether the component was marked as loading when the setter ran, which can't be
        // seen any more once the read is over.
        FLoadingWhenSet = ComponentState().Contains(csLoading);
    }
    int32_t Big() const { return FBig; }
    void SetBig(int32_t value) { FBig = value; }
    uint8_t Letter() const { return FLetter; }
    void SetLetter(uint8_t value) { FLetter = value; }
    TShape Shape() const { return FShape; }
    void SetShape(TShape value) { FShape = value; }
    TShapes Shapes() const { return FShapes; }
    void SetShapes(TShapes value) { FShapes = value; }
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& value) { FCaption = value; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value) { FEnabled = value; }
    TTestItem* Buddy() const { return FBuddy; }
    void SetBuddy(TTestItem* value) { FBuddy = value; }
    int16_t Position() const { return FPosition; }
    void SetPosition(int16_t value) { FPosition = value; }
    TTestFont* Font() const { return FFont.get(); }
    TNotifyEvent OnClickEvent() const { return OnClick; }
    void SetOnClick(TNotifyEvent value) { OnClick = std::move(value); }

    TNotifyEvent OnClick;
    // Set by SetCount alone, so it tells something only for an item whose form stores a Count.
    bool FLoadingWhenSet = false;
    // Stays at -1 until Loaded runs, so "never loaded" differs from "loaded without children".
    int ChildrenAtLoaded = -1;

    const std::vector<TTestItem*>& Children() const { return FChildren; }

    // Hands out the children in the order they were attached, which sets the order of the nested
    // objects in the written form.
    void GetChildren(const std::function<void(TComponent*)>& proc) override
    {
        for (TTestItem* child : FChildren)
            proc(child);
    }
    bool HasParent() const override { return FParentItem != nullptr; }
    TComponent* GetParentComponent() const override { return FParentItem; }
    // Leaves the old parent before joining the new one, so an item is never in two lists. A null
    // value, or a component that isn't a TTestItem, makes the cast give null and the item ends up
    // without a parent. New children go to the end, which keeps the order of the stream.
    void SetParentComponent(TComponent* value) override
    {
        if (FParentItem)
            std::erase(FParentItem->FChildren, this);
        FParentItem = dynamic_cast<TTestItem*>(value);
        if (FParentItem)
            FParentItem->FChildren.push_back(this);
    }

    void Loaded() override
    {
        TComponent::Loaded();
        LoadedLog.push_back(Name());
        ChildrenAtLoaded = static_cast<int>(FChildren.size());
    }

private:
    int16_t FCount = 0;
    int32_t FBig = 0;
    uint8_t FLetter = 'a';
    TShape FShape = shNone;
    TShapes FShapes;
    std::string FCaption;
    bool FEnabled = true;
    TTestItem* FBuddy = nullptr;
    int16_t FPosition = 0;
    // Made with the item and never replaced, so Font() has an object to give while Font.Size is
    // being read.
    std::unique_ptr<TTestFont> FFont = std::make_unique<TTestFont>();
    TTestItem* FParentItem = nullptr;
    std::vector<TTestItem*> FChildren;
};

// Streams its order list as the extra property "CtOrd", as the elastic panel does: a list
// of small integers up to the first -1 entry.
class TTestOrdered : public TTestItem {
public:
    // With every entry at -1 the list counts as empty: WriteOrder stops at the first entry and
    // writes CtOrd = ().
    explicit TTestOrdered(TComponent* owner) : TTestItem(owner) { FOrder.fill(-1); }
    static TClass StaticClassType()
    {
        static const TClassInfo info("TTestOrdered", "Tests", TTestItem::StaticClassType(), FactoryOf<TTestOrdered>(),
                                     {});
        return &info;
    }
    TClass ClassType() const override { return StaticClassType(); }

    void DefineProperties(TFiler* filer) override
    {
        // Ties one name to a reading and a writing callback. The final true has the list written
        // even when it is empty, as Panel2 shows in StoredForm.
        filer->DefineProperty(
            "CtOrd", [this](TReader* r) { ReadOrder(r); }, [this](TWriter* w) { WriteOrder(w); }, true);
    }
    // Takes at most 100 entries, the size of FOrder, and copies them in from the front. An entry
    // of -1 would end the written list early.
    void SetOrder(std::initializer_list<int8_t> entries)
    {
        std::copy(entries.begin(), entries.end(), FOrder.begin());
        FOrderCount = static_cast<int16_t>(entries.size());
    }

    std::array<int8_t, 100> FOrder;
    int16_t FOrderCount = 0;

private:
    void ReadOrder(TReader* reader)
    {
        reader->ReadListBegin();
        FOrderCount = 0;
        // Goes on reading after the array is full and drops the surplus. Stopping at 100 would
        // leave items unread, and ReadListEnd would then meet a value where it needs the end of
        // the list.
        while (!reader->EndOfList()) {
            const int32_t value = reader->ReadInteger();
            if (FOrderCount < static_cast<int16_t>(FOrder.size()))
                FOrder[FOrderCount++] = static_cast<int8_t>(value);
        }
        reader->ReadListEnd();
    }
    void WriteOrder(TWriter* writer) const
    {
        writer->WriteListBegin();
        // Goes by the -1 mark and not by FOrderCount. A full array has no mark, and there the loop
        // ends with the last of the 100 entries.
        for (int8_t entry : FOrder) {
            if (entry == -1)
                break;
            writer->WriteInteger(entry);
        }
        writer->WriteListEnd();
    }
};

// The root: a form class with handler methods.
class TTestForm : public TTestItem {
public:
    explicit TTestForm(TComponent* owner) : TTestItem(owner) {}
    static TClass StaticClassType()
    {
        static const TClassInfo info("TTestForm", "Tests", TTestItem::StaticClassType(), FactoryOf<TTestForm>(), {});
        // The comma expression registers the handlers as a side effect of setting up a static, so
        // it happens once, and only after info exists and has an address to register under. The
        // names given here are the ones a stored form uses, as in OnClick = ItemClick.
        static const bool methods = (RegisterMethods(&info, {Method("ItemClick", &TTestForm::ItemClick),
                                                             Method("CountedClick", &TTestForm::CountedClick)}),
                                     true);
        (void)methods;
        return &info;
    }
    TClass ClassType() const override { return StaticClassType(); }

    // Keeps the sender so that a test can see that a bound event reached this form and with which
    // object.
    void ItemClick(TObject* sender) { Clicked = sender; }
    // Registered like ItemClick but with one more parameter, so a form that names it for OnClick
    // must be refused even though the name is found.
    void CountedClick(TObject* sender, int count) {}
    TObject* Clicked = nullptr;
};

class ComponentStream : public testing::Test {
protected:
    void SetUp() override
    {
        // Runs before each test, so registering a class again has to be harmless. TTestFont is
        // listed although it is no component: the case that puts it in a form should fail because
        // of its kind, not because its name is unknown. TFieldForm is absent because its tests
        // pass in a root themselves, so none has to be made from a name.
        RegisterClasses({TTestForm::StaticClassType(), TTestOrdered::StaticClassType(), TTestFont::StaticClassType()});
        LoadedLog.clear();
    }
    // Runs after the test body has returned and its local forms are gone, so what is still counted
    // here was leaked.
    void TearDown() override { EXPECT_EQ(LiveItems, 0) << "components left behind"; }
};

std::string Write(TComponent* root)
{
    TWriter writer;
    writer.WriteRootComponent(root);
    return writer.Data();
}

// Gives the reader no root, so it creates one from the class named in the text, and the caller
// owns the result. The cast gives null if that root is some other class.
std::unique_ptr<TTestForm> Read(const std::string& text)
{
    const std::string binary = ObjectTextToBinary(text);
    TReader reader(binary);
    return std::unique_ptr<TTestForm>(dynamic_cast<TTestForm*>(reader.ReadRootComponent()));
}

// Written just as the writer would write it, with properties in table order and defaults left out,
// because one test compares the output with it character for character. Panel1 names Button1 as
// its Buddy before Button1 appears, so the reader has to settle that reference later. Letter = 122
// is 'z', and the doubled quote in 'it''s' stands for a single one.
const char* const StoredForm = R"(object Form1: TTestForm
  Caption = 'Form'
  Font.Size = 8
  object Panel1: TTestOrdered
    Count = 3
    Big = 100000
    Letter = 122
    Shape = shSquare
    Shapes = [shRound, shSquare]
    Caption = 'it''s'
    Enabled = False
    Buddy = Button1
    Font.Size = 12
    Font.Style = [shRound]
    CtOrd = (2, 1, 0)
    object Button1: TTestItem
      Font.Size = 8
      OnClick = ItemClick
    end
  end
  object Panel2: TTestOrdered
    Font.Size = 8
    CtOrd = ()
  end
end
)";

TEST_F(ComponentStream, ReadsAFormAndWritesItBackUnchanged)
{
    auto form = Read(StoredForm);
    // Counts Panel1, Button1 and Panel2 but not the form itself.
    ASSERT_EQ(form->ComponentCount(), 3);
    auto* panel = dynamic_cast<TTestOrdered*>(form->FindComponent("Panel1"));
    auto* button = dynamic_cast<TTestItem*>(form->FindComponent("Button1"));
    ASSERT_TRUE(panel && button);
    EXPECT_EQ(panel->Owner(), form.get());
    // Owner and parent differ here: Button1 sits inside Panel1 but belongs to the form, like every
    // component read with it. That is also why FindComponent on the form finds it.
    EXPECT_EQ(button->Owner(), form.get());
    auto* panel2 = dynamic_cast<TTestItem*>(form->FindComponent("Panel2"));
    EXPECT_EQ(form->Children(), (std::vector<TTestItem*>{panel, panel2}));
    EXPECT_EQ(panel->Children(), std::vector<TTestItem*>{button});
    EXPECT_EQ(panel->Count(), 3);
    EXPECT_EQ(panel->Big(), 100000);
    EXPECT_EQ(panel->Letter(), 'z');
    EXPECT_EQ(panel->Shape(), shSquare);
    EXPECT_EQ(panel->Shapes(), (TShapes{shRound, shSquare}));
    EXPECT_EQ(panel->Caption(), "it's");
    EXPECT_FALSE(panel->Enabled());
    EXPECT_EQ(panel->Buddy(), button);
    EXPECT_EQ(panel->Font()->Size(), 12);
    EXPECT_EQ(panel->Font()->Style(), TShapes{shRound});
    EXPECT_EQ(panel->FOrderCount, 3);
    EXPECT_EQ(panel->FOrder[2], 0);
    // The stored list has three entries, so the fourth still holds the -1 from the constructor.
    EXPECT_EQ(panel->FOrder[3], -1);
    ASSERT_TRUE(button->OnClick);
    // Calls through the stored event, which proves that ItemClick was bound to this form and not
    // just found by name.
    button->OnClick(button);
    EXPECT_EQ(form->Clicked, button);

    EXPECT_EQ(ObjectBinaryToText(Write(form.get())), StoredForm);
}

TEST_F(ComponentStream, ExtraPropertyListHasTheCompactBytes)
{
    TTestOrdered panel(nullptr);
    panel.SetName("P");
    panel.SetOrder({2, 1, 0});
    // The leading 5 is the length of the name, and each entry takes two bytes, 02 and its value.
    // With the opening 01 and the closing 00 that makes 1 + 5 + 1 + 6 + 1 = 14. The length is
    // passed because the text contains zero bytes, and the literal is split after \x05 because the
    // C of CtOrd would otherwise be taken as another hex digit.
    const std::string ctOrd("\x05"
                            "CtOrd\x01\x02\x02\x02\x01\x02\x00\x00",
                            14);
    // After the published properties (Font.Size), then the end of the property list.
    const std::string expected = std::string("TPF0\x0CTTestOrdered\x01P\x09"
                                             "Font.Size\x02\x08",
                                             31) +
                                 ctOrd + std::string("\x00\x00", 2);
    EXPECT_EQ(Write(&panel), expected);
}

TEST_F(ComponentStream, ExtraPropertyListLongerThanTheOrderKeepsTheFirstHundred)
{
    std::string items;
    // The values run from 0 to 99 and then from 0 to 49. Keeping the first hundred leaves 99 in
    // the last place, while keeping the last hundred would leave 49 there.
    for (int i = 0; i < 150; ++i)
        items += std::to_string(i % 100) + " ";
    auto form = Read("object F: TTestForm\n  object P: TTestOrdered\n    CtOrd = (" + items + ")\n  end\nend\n");
    auto* panel = dynamic_cast<TTestOrdered*>(form->FindComponent("P"));
    EXPECT_EQ(panel->FOrderCount, 100);
    EXPECT_EQ(panel->FOrder[99], 99);
}

TEST_F(ComponentStream, LoadedRunsForEveryComponentOnceTheWholeFormIsRead)
{
    auto form = Read(StoredForm);
    // A parent comes before its children, and the children follow in stream order.
    EXPECT_EQ(LoadedLog, (std::vector<std::string>{"Form1", "Panel1", "Button1", "Panel2"}));
    // The root was called first yet already had both panels, so no Loaded ran until reading was
    // finished.
    EXPECT_EQ(form->ChildrenAtLoaded, 2);
    auto* panel = dynamic_cast<TTestItem*>(form->FindComponent("Panel1"));
    // Panel1 stores Count = 3, so its setter ran during the read and saw the loading mark; the
    // next line checks that the mark is gone afterwards.
    EXPECT_TRUE(panel->FLoadingWhenSet);
    EXPECT_FALSE(panel->ComponentState().Contains(csLoading));
    EXPECT_FALSE(form->ComponentState().Contains(csReading));
}

TEST_F(ComponentStream, ReadsIntoAGivenRootFromAStreamAndAResource)
{
    TTestForm form(nullptr);
    // Fills the form passed in instead of creating one, taking the stored form from the module's
    // resources.
    ASSERT_TRUE(InitComponentRes(HInstance, &form));
    EXPECT_EQ(form.Name(), "Form1");
    EXPECT_EQ(form.ComponentCount(), 3);
    // For the panel the answer is false and not an exception, so a caller has to look at the
    // result.
    EXPECT_FALSE(InitComponentRes(HInstance, form.FindComponent("Panel1")));

    // A binary form in a stream leaves the stream just after it.
    TMemoryStream stream;
    WriteComponent(stream, &form);
    const int32_t size = stream.Position();
    // Bytes behind the form show whether the reader takes more than its share: after the read the
    // position must equal the size noted before they were added.
    stream.Write("tail", 4);
    stream.SetPosition(0);
    std::unique_ptr<TComponent> copy(ReadComponent(stream));
    EXPECT_EQ(stream.Position(), size);
    // Compares the two forms by their written bytes, which covers each stored property and child
    // without listing them.
    EXPECT_EQ(Write(copy.get()), Write(&form));
}

// A public property is reached by name (scripts read it) but is no part of the stored form:
// the writer leaves it out whatever it holds.
TEST_F(ComponentStream, PublicPropertiesAreNotWritten)
{
    TTestForm form(nullptr);
    form.SetName("Form1");
    form.SetPosition(7);
    // A published property set next to the public one: finding Count in the text shows that
    // properties were written, so the absence of Position means something.
    form.SetCount(3);
    const std::string text = ObjectBinaryToText(Write(&form));
    EXPECT_NE(text.find("Count = 3"), std::string::npos) << text;
    EXPECT_EQ(text.find("Position"), std::string::npos) << text;
    // Asked for in lower case on purpose, since names match without regard to case. GetPropInfo
    // below finds nothing under the same name, because it looks at published properties only.
    const TPropInfo* position = form.ClassType()->FindPublicProperty("position");
    ASSERT_TRUE(position);
    EXPECT_EQ(GetOrdProp(&form, *position), 7);
    EXPECT_FALSE(GetPropInfo(&form, "Position"));
}

TEST_F(ComponentStream, MalformedFormsRaiseErrorsThatSayWhereAndLeaveNothingBehind)
{
    struct Case {
        const char* what;
        std::string body; // inside "object Form1: TTestForm ... end"
        std::initializer_list<std::string> parts;
    };
    // Two cases on Count show separate checks. 40000 is above 32767, so it is refused as too large
    // for Integer before any setter runs; -1 fits the type and is refused by SetCount, and its
    // message must still gain the path and the byte. The other cases fail on the class, the
    // property name, the kind of value, a name looked up in the form, or the reader callback of an
    // extra property.
    const Case cases[] = {
        {"unknown class", "  object X: TNoSuchClass\n  end\n", {"Class TNoSuchClass not found", "Form1.X"}},
        {"class that is not a component", "  object X: TTestFont\n  end\n", {"not a component", "Form1.X"}},
        {"unknown property",
         "  object P: TTestItem\n    Colour = 5\n  end\n",
         {"Property Colour does not exist", "Form1.P.Colour"}},
        {"unknown nested property", "  Font.Weight = 5\n", {"Property Font.Weight does not exist"}},
        {"public, not published",
         "  object P: TTestItem\n    Position = 5\n  end\n",
         {"Property Position does not exist", "Form1.P.Position"}},
        {"through a non-class", "  Count.Size = 5\n", {"Property Count.Size does not exist"}},
        {"wrong type", "  Count = 'x'\n", {"expected an integer, found string", "Form1.Count"}},
        {"out of range", "  Count = 40000\n", {"Value 40000 out of range for Integer", "Form1.Count"}},
        {"setter rejects", "  Count = -1\n", {"Count must not be negative.", "Form1.Count", "at byte"}},
        {"bad enumeration", "  Shape = shOval\n", {"shOval is not a value of TShape"}},
        {"boolean as integer", "  Enabled = 1\n", {"expected an identifier, found 8-bit integer"}},
        {"bad set element", "  Shapes = [shRound, shOval]\n", {"shOval is not an element of TShapes"}},
        {"set expected", "  Shapes = shRound\n", {"expected a set, found identifier"}},
        {"string too long",
         "  object P: TTestItem\n    Caption = '" + std::string(256, 'x') + "'\n  end\n",
         {"String longer than 255", "Form1.P.Caption"}},
        {"missing handler",
         "  OnClick = NoSuchClick\n",
         {"Handler NoSuchClick not found in TTestForm", "Form1.OnClick"}},
        {"handler of another type", "  OnClick = CountedClick\n", {"Form1.OnClick"}},
        {"missing reference",
         "  object P: TTestItem\n    Buddy = Nobody\n  end\n",
         {"Component Nobody not found", "Form1.P.Buddy"}},
        {"duplicate name", "  object P: TTestItem\n  end\n  object P: TTestItem\n  end\n", {"Form1.P", "at byte"}},
        {"extra property wrong type",
         "  object P: TTestOrdered\n    CtOrd = 5\n  end\n",
         {"expected a list", "Form1.P.CtOrd"}},
        {"extra property of wrong items",
         "  object P: TTestOrdered\n    CtOrd = ('a')\n  end\n",
         {"expected an integer", "Form1.P.CtOrd"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each body is well-formed as text, so the conversion must succeed, and it stands outside
        // the try block: an error here is a broken case, not the error being tested.
        const std::string binary = ObjectTextToBinary("object Form1: TTestForm\n" + c.body + "end\n");
        try {
            TReader reader(binary);
            // If the read succeeds against expectation, the delete frees the form, so the count of
            // live items stays right for the cases that follow.
            delete reader.ReadRootComponent();
            ADD_FAILURE() << "no exception";
        } catch (const EFilerError& e) {
            // Each part has to occur somewhere in the message, in any order, so the cases don't
            // depend on its full wording.
            for (const std::string& part : c.parts)
                EXPECT_NE(e.Message().find(part), std::string::npos) << e.Message() << "\nlacks: " << part;
        }
        // The components made before the error must be gone, and none of them may have been told
        // it was loaded.
        EXPECT_EQ(LiveItems, 0);
        EXPECT_TRUE(LoadedLog.empty());
    }
}

TEST_F(ComponentStream, PropertyNamesTheTextFormWouldRefuseAreRefused)
{
    // A control character, a reserved word, an empty part between two dots, and a leading digit.
    for (const std::string& name :
         {std::string("Count\x1b]0;x\x07"), std::string("object"), std::string("Font..Size"), std::string("1Count")}) {
        SCOPED_TRACE(name);
        // Put together by hand so that the bad name reaches the reader without passing through the
        // text conversion. Names carry their length in front: 9 for TTestForm, 5 for Form1, and
        // one computed byte for the name under test. The two closing zeros are added as a counted
        // string, because a literal would end at the first of them.
        const std::string binary = std::string("TPF0\x09"
                                               "TTestForm\x05"
                                               "Form1") +
                                   char(name.size()) + name + "\x02\x05" + std::string(2, '\0');
        try {
            TReader reader(binary);
            delete reader.ReadRootComponent();
            ADD_FAILURE() << "no exception";
        } catch (const EReadError& e) {
            EXPECT_NE(e.Message().find("Invalid property name \"" + name + "\""), std::string::npos) << e.Message();
        }
        EXPECT_EQ(LiveItems, 0);
    }
}

TEST_F(ComponentStream, TruncatedAtAnyByteLeavesNothingBehind)
{
    const std::string binary = ObjectTextToBinary(StoredForm);
    // Tries each shorter length from 0 up. The full length is left out, since that read succeeds.
    for (size_t size = 0; size < binary.size(); ++size) {
        SCOPED_TRACE(size);
        TReader reader(std::string_view(binary).substr(0, size));
        // The result needs no delete, because the call must throw. The next line checks that the
        // part of the form built so far was freed, wherever the cut fell.
        EXPECT_THROW(reader.ReadRootComponent(), EReadError);
        EXPECT_EQ(LiveItems, 0);
    }
}

TEST_F(ComponentStream, ErrorReadingIntoAGivenRootRemovesWhatWasAdded)
{
    TTestForm form(nullptr);
    // P is complete before the unknown class of Q stops the read, so there is something to undo.
    const std::string binary = ObjectTextToBinary(
        "object Form1: TTestForm\n  object P: TTestItem\n  end\n  object Q: TNoSuchClass\n  end\nend\n");
    TReader reader(binary);
    EXPECT_THROW(reader.ReadRootComponent(&form), EClassNotFound);
    // P has been removed and freed, but the form belongs to the caller and survives without its
    // loading mark. It is the one live item counted below.
    EXPECT_EQ(form.ComponentCount(), 0);
    EXPECT_TRUE(form.Children().empty());
    EXPECT_FALSE(form.ComponentState().Contains(csLoading));
    EXPECT_EQ(LiveItems, 1);
}

TEST_F(ComponentStream, WrongRootClassIsRejected)
{
    TTestOrdered panel(nullptr);
    const std::string binary = ObjectTextToBinary("object Form1: TTestForm\nend\n");
    TReader reader(binary);
    try {
        reader.ReadRootComponent(&panel);
        ADD_FAILURE() << "no exception";
    } catch (const EReadError& e) {
        // The signature TPF0 takes bytes 0 to 3, so byte 4 is where the root's class name begins.
        // The name Form1 is in the message, so it was read before the classes were compared.
        EXPECT_EQ(e.Message(),
                  "A form of class TTestForm cannot be read into a TTestOrdered at byte 4 while reading Form1");
    }
}

// A preview takes the form's controls and values into another root and leaves handlers the
// root's class lacks unbound.
TEST_F(ComponentStream, PreviewReadsAnotherClassLeavingUnknownHandlersUnbound)
{
    TForm form(nullptr);
    // The class named in the text is not that of the root passed in, which an ordinary read would
    // refuse. FormCreate has no handler to bind to, so the event stays empty where an ordinary
    // read would report a missing handler.
    ReadComponentPreview("object Form1: TProjectForm\n  Caption = 'Preview'\n  OnCreate = FormCreate\nend\n", &form);
    EXPECT_EQ(form.Name(), "Form1");
    EXPECT_EQ(form.Caption(), "Preview");
    EXPECT_FALSE(form.OnCreate);
}

// A form class that states its controls in a field table: the reader sets them as it reads.
class TFieldForm : public TTestItem {
public:
    explicit TFieldForm(TComponent* owner) : TTestItem(owner) {}
    static TClass StaticClassType()
    {
        static const TClassInfo info("TFieldForm", "Tests", TTestItem::StaticClassType(), FactoryOf<TFieldForm>(), {});
        // Registers the fields once, after info exists, in the same way as the handlers of
        // TTestForm. Each entry ties a component name to the member that should point to it.
        static const bool fields =
            (RegisterFields(&info, {TAMRIX_FIELD(TFieldForm, Part), TAMRIX_FIELD(TFieldForm, Ordered)}), true);
        (void)fields;
        return &info;
    }
    TClass ClassType() const override { return StaticClassType(); }

    // Both start as null and don't own what they point to; the components belong to the form.
    TTestItem* Part = nullptr;
    TTestOrdered* Ordered = nullptr;
    bool BoundWhenLoaded = false;

protected:
    void Loaded() override
    {
        // Looks at the fields before calling the base class, so it records what a form's own
        // Loaded finds on entry.
        BoundWhenLoaded = Part && Ordered;
        TTestItem::Loaded();
    }
};

TEST_F(ComponentStream, FieldsAreSetAsTheFormIsReadBeforeLoaded)
{
    TFieldForm form(nullptr);
    // One component is spelled in lower case and sits inside Box, so a field must be matched
    // without regard to case and at any depth, not only among the form's direct children.
    const std::string binary = ObjectTextToBinary("object Form1: TFieldForm\n  object Box: TTestItem\n"
                                                  "    object ordered: TTestOrdered\n    end\n  end\n"
                                                  "  object Part: TTestItem\n  end\nend\n");
    TReader reader(binary);
    reader.ReadRootComponent(&form);
    EXPECT_EQ(form.Part, form.FindComponent("Part"));
    EXPECT_EQ(form.Ordered, form.FindComponent("Ordered"));
    EXPECT_TRUE(form.BoundWhenLoaded);
}

TEST_F(ComponentStream, AMissingOrMistypedFieldIsAReadErrorLeavingNoFieldSet)
{
    struct TCase {
        const char* Children;
        const char* Message;
    };
    // The first message has no position, because a missing component shows only once the form has
    // been read. The second is tied to the component at fault: 4 bytes of signature, 11 and 6 for
    // the root's class and name, and 1 to end its properties make 22; Part adds 10 and 5 for its
    // class and name and 2 closing zeros, so Ordered begins at byte 39.
    const TCase cases[] = {
        {"  object Part: TTestItem\n  end\n", "The stored form Form1 has no Ordered of class TTestOrdered"},
        {"  object Part: TTestItem\n  end\n  object Ordered: TTestItem\n  end\n",
         "The stored form Form1 has no Ordered of class TTestOrdered at byte 39 while reading Form1.Ordered"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Children);
        TFieldForm form(nullptr);
        const std::string binary = ObjectTextToBinary(std::string("object Form1: TFieldForm\n") + c.Children + "end\n");
        TReader reader(binary);
        try {
            reader.ReadRootComponent(&form);
            ADD_FAILURE() << "no exception";
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
        // Part was present with the right class in both cases, and still its field must be null
        // afterwards, or it would point to a component that has been freed.
        EXPECT_EQ(form.Part, nullptr);
        EXPECT_EQ(form.Ordered, nullptr);
        EXPECT_EQ(form.ComponentCount(), 0);
        EXPECT_EQ(LiveItems, 1);
    }
}

TEST_F(ComponentStream, APreviewNeedsNoneOfTheFields)
{
    TFieldForm form(nullptr);
    // Part is missing and Ordered has the wrong class, both errors in an ordinary read. The
    // preview still creates the component, hence the count of 1, and leaves the field null instead
    // of pointing it at an object of another class.
    ReadComponentPreview("object Form1: TFieldForm\n  object Ordered: TTestItem\n  end\nend\n", &form);
    EXPECT_EQ(form.Ordered, nullptr);
    EXPECT_EQ(form.ComponentCount(), 1);
}

} // namespace
