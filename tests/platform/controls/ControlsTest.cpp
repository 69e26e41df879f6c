/*
 * Checks the class and property tables of the controls, then the rules of owners and parents.
 * Classes are created through their class references and described by their property lists, so
 * names, units, ancestors, property order and property types are compared as text. Later tests set
 * properties by name and read them back from the control, and then delete controls one after
 * another to see what owner, parent and neighbours still know of them.
 */
#include "platform/controls/Controls.h"
#include "platform/controls/ExtCtrls.h"
#include "platform/controls/Grids.h"
#include "platform/controls/Mask.h"
#include "platform/controls/Outline.h"
#include "platform/controls/StdCtrls.h"
#include "platform/rtl/SysUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

using TNameType = std::pair<std::string, std::string>;

// Gives name and type name in the order of GetPropList, so the comparisons below fail on a changed
// order as well as on a missing property.
std::vector<TNameType> Published(TClass cls)
{
    std::vector<TNameType> list;
    for (const TPropInfo* p : GetPropList(cls))
        list.emplace_back(p->Name, std::string(p->PropType->Name));
    return list;
}

// The complete list of TControl and the start of the longer ones: windowed classes add HelpContext
// as a ninth entry, and TLabel must begin with these eight.
const std::vector<TNameType> ControlProperties = {
    {"Name", "TComponentName"}, {"Tag", "Longint"},    {"Left", "Integer"},   {"Top", "Integer"},
    {"Width", "Integer"},       {"Height", "Integer"}, {"Cursor", "TCursor"}, {"Hint", "String"},
};

} // namespace

TEST(Controls, EveryAncestorClassConstructsWithoutOwner)
{
    struct Case {
        TClass Class;
        // Parent is the direct ancestor, so a class slipped in between two of these would fail the
        // test.
        const char *Name, *Unit, *Parent;
    } cases[] = {
        {TControl::StaticClassType(), "TControl", "Controls", "TComponent"},
        {TCustomControl::StaticClassType(), "TCustomControl", "Controls", "TWinControl"},
        {TGraphicControl::StaticClassType(), "TGraphicControl", "Controls", "TControl"},
        {THintWindow::StaticClassType(), "THintWindow", "Controls", "TCustomControl"},
        {TWinControl::StaticClassType(), "TWinControl", "Controls", "TControl"},
        {TCustomCheckBox::StaticClassType(), "TCustomCheckBox", "StdCtrls", "TButtonControl"},
        {TCustomComboBox::StaticClassType(), "TCustomComboBox", "StdCtrls", "TWinControl"},
        {TCustomEdit::StaticClassType(), "TCustomEdit", "StdCtrls", "TWinControl"},
        {TCustomGrid::StaticClassType(), "TCustomGrid", "Grids", "TCustomControl"},
        {TCustomGroupBox::StaticClassType(), "TCustomGroupBox", "StdCtrls", "TCustomControl"},
        {TCustomLabel::StaticClassType(), "TCustomLabel", "StdCtrls", "TGraphicControl"},
        {TCustomListBox::StaticClassType(), "TCustomListBox", "StdCtrls", "TWinControl"},
        {TCustomMaskEdit::StaticClassType(), "TCustomMaskEdit", "Mask", "TCustomEdit"},
        {TCustomMemo::StaticClassType(), "TCustomMemo", "StdCtrls", "TCustomEdit"},
        {TCustomOutline::StaticClassType(), "TCustomOutline", "Outline", "TCustomGrid"},
        {TCustomPanel::StaticClassType(), "TCustomPanel", "ExtCtrls", "TCustomControl"},
        {TCustomRadioGroup::StaticClassType(), "TCustomRadioGroup", "ExtCtrls", "TCustomGroupBox"},
        {TLabel::StaticClassType(), "TLabel", "StdCtrls", "TCustomLabel"},
        {TPanel::StaticClassType(), "TPanel", "ExtCtrls", "TCustomPanel"},
        {TOutline::StaticClassType(), "TOutline", "Outline", "TCustomOutline"},
    };
    for (const Case& c : cases) {
        // Without an owner nobody else frees the object, so the unique_ptr does.
        std::unique_ptr<TObject> object(c.Class->CreateInstance(nullptr));
        // ASSERT, not EXPECT, because the lines below dereference the pointer.
        ASSERT_NE(object, nullptr) << c.Name;
        EXPECT_EQ(object->ClassName(), c.Name);
        EXPECT_EQ(object->ClassType(), c.Class) << c.Name;
        EXPECT_EQ(object->ClassType()->UnitName(), c.Unit) << c.Name;
        EXPECT_EQ(object->ClassParent()->ClassName(), c.Parent) << c.Name;
        auto* component = dynamic_cast<TComponent*>(object.get());
        ASSERT_NE(component, nullptr) << c.Name;
        EXPECT_EQ(component->Owner(), nullptr);
        // Every published property that can be read, reads on a fresh object.
        for (const TPropInfo* p : GetPropList(c.Class))
            if (p->Get) {
                // The object has neither owner nor parent and none of its properties has been set,
                // so a getter that relies on one of these would show up here.
                EXPECT_NO_THROW(p->Get(object.get())) << c.Name << "." << p->Name;
            }
    }
}

TEST(Controls, PublishedPropertiesOfTheAncestorsTheWizardShows)
{
    EXPECT_EQ(Published(TControl::StaticClassType()), ControlProperties);

    std::vector<TNameType> panel = ControlProperties;
    // HelpContext comes in with TWinControl: the panel has it, while the graphic controls checked
    // next stay at the eight common properties.
    panel.emplace_back("HelpContext", "THelpContext");
    EXPECT_EQ(Published(TCustomPanel::StaticClassType()), panel);

    // The abstract classes publish only what their ancestors publish.
    for (TClass cls : {TGraphicControl::StaticClassType(), TCustomLabel::StaticClassType()})
        EXPECT_EQ(Published(cls), ControlProperties) << cls->ClassName();
    // These descend from TWinControl, directly or through other classes, and so share the panel's
    // nine properties.
    for (TClass cls :
         {TCustomControl::StaticClassType(), TCustomGrid::StaticClassType(), TCustomOutline::StaticClassType(),
          TCustomEdit::StaticClassType(), TCustomMaskEdit::StaticClassType(), THintWindow::StaticClassType(),
          TCustomRadioGroup::StaticClassType()})
        EXPECT_EQ(Published(cls), panel) << cls->ClassName();

    std::vector<TNameType> label = Published(TLabel::StaticClassType());
    // Stops the test on a wrong size, since the indexes and iterators below would run past the end
    // of a shorter list. Of the 35 entries, 0 to 7 are the common ones and 27 to 34 the events.
    ASSERT_EQ(label.size(), 35u);
    EXPECT_EQ(std::vector<TNameType>(label.begin(), label.begin() + 8), ControlProperties);
    // Samples at fixed places: a property added or lost before one of them shifts it and fails the
    // check.
    EXPECT_EQ(label[8], TNameType("Align", "TAlign"));
    EXPECT_EQ(label[11], TNameType("Caption", "TCaption"));
    EXPECT_EQ(label[12], TNameType("Color", "TColor"));
    EXPECT_EQ(label[17], TNameType("Font", "TFont"));
    std::vector<TNameType> events(label.end() - 8, label.end());
    EXPECT_EQ(events, (std::vector<TNameType>{{"OnClick", "TNotifyEvent"},
                                              {"OnDblClick", "TNotifyEvent"},
                                              {"OnDragDrop", "TDragDropEvent"},
                                              {"OnDragOver", "TDragOverEvent"},
                                              {"OnEndDrag", "TEndDragEvent"},
                                              {"OnMouseDown", "TMouseEvent"},
                                              {"OnMouseMove", "TMouseMoveEvent"},
                                              {"OnMouseUp", "TMouseEvent"}}));
}

TEST(Controls, PublishedAccessorsReachTheControl)
{
    TPanel panel(nullptr);
    TClass cls = panel.ClassType();
    // Integers and enumerations go through the same ordinal setter, as Left and BevelOuter show.
    SetOrdProp(&panel, *GetPropInfo(cls, "Left"), 12);
    SetOrdProp(&panel, *GetPropInfo(cls, "BevelOuter"), bvLowered);
    SetStrProp(&panel, *GetPropInfo(cls, "Caption"), "Panel1");
    SetOrdProp(&panel, *GetPropInfo(cls, "HelpContext"), 10);
    int clicks = 0;
    // The lambda is turned into a TNotifyEvent first, because std::any remembers the exact type it
    // is given and would otherwise hold the lambda's own type.
    SetMethodProp(&panel, *GetPropInfo(cls, "OnClick"), std::any(TNotifyEvent([&](TObject*) { ++clicks; })));
    EXPECT_EQ(panel.Left(), 12);
    EXPECT_EQ(panel.BevelOuter(), bvLowered);
    EXPECT_EQ(panel.Caption(), "Panel1");
    EXPECT_EQ(panel.HelpContext(), 10);
    panel.OnClick(&panel);
    EXPECT_EQ(clicks, 1);

    const TPropInfo* color = GetPropInfo(cls, "Color");
    EXPECT_TRUE(color->IsStored(&panel)) << "a panel's own colour is stored";
    // A colour taken from the parent need not be stored. Setting a colour afterwards makes it the
    // panel's own again, as the last of the three checks shows.
    panel.SetParentColor(true);
    EXPECT_FALSE(color->IsStored(&panel));
    panel.SetColor(0xFF);
    EXPECT_TRUE(color->IsStored(&panel));

    TOutline outline(nullptr);
    TStringList lines;
    lines.Add("Root");
    SetObjectProp(&outline, *GetPropInfo(outline.ClassType(), "Lines"), &lines);
    // Text ends each line with a carriage return and a line feed, the last one too.
    EXPECT_EQ(outline.Lines()->Text(), "Root\r\n");
    // A panel is an object but not a list of strings, so the setter has to check the class before
    // it uses the pointer.
    EXPECT_THROW(SetObjectProp(&outline, *GetPropInfo(outline.ClassType(), "Lines"), &panel), EPropertyError);
}

TEST(Controls, ParentsListChildrenOwnersDestroyThem)
{
    // The form owns panel, label and edit, but label and edit have the panel as parent. Keeping
    // the two relations apart lets the deletions below show which list each one affects.
    auto* form = new TCustomControl(nullptr);
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    auto* label = new TLabel(form);
    label->SetParent(panel);
    auto* edit = new TCustomEdit(form);
    edit->SetParent(panel);
    label->SetFocusControl(edit);
    EXPECT_EQ(panel->ControlCount(), 2);
    // Children are listed in the order they got their parent: the label is 0, the edit 1.
    EXPECT_EQ(panel->Controls(1), edit);
    // The panel already lies inside the form, so making it the form's parent would close a ring.
    EXPECT_THROW(form->SetParent(panel), EInvalidOperation);

    // A control deleted early has to leave the lists of both owner and parent. The label's pointer
    // to it must be cleared as well, or it would dangle.
    delete edit;
    EXPECT_EQ(label->FocusControl(), nullptr) << "the owner told the label";
    EXPECT_EQ(panel->ControlCount(), 1);
    delete panel; // its child stays with the owner, without a parent
    EXPECT_EQ(label->Parent(), nullptr);
    // Of the three owned components just the label is left, and deleting the form frees it.
    EXPECT_EQ(form->ComponentCount(), 1);
    delete form;

    TPanel named(nullptr);
    named.SetName("Panel1");
    EXPECT_EQ(named.Caption(), "Panel1") << "the caption follows the name";
    // A caption that differs from the name is the panel's own, so the next change of name leaves
    // it alone.
    named.SetCaption("Other");
    named.SetName("Panel2");
    EXPECT_EQ(named.Caption(), "Other");
}
