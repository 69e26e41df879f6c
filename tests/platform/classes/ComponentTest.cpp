/*
 * These tests pin down the ownership, naming, notification and state rules of components, then the
 * errors of assigning and the look-up of classes by name. The ownership and notification tests
 * build small trees of TProbe objects, which write what happens to them into the shared Log, so
 * that both the events and their order can be compared. Each of those tests clears Log before it
 * builds its tree. The registry tests work on state that outlives a single test, so they
 * unregister the test classes they add, and the order of steps within them matters.
 */
#include "platform/classes/Classes.h"
#include "platform/classes/ComponentStream.h"
#include "platform/classes/TypInfo.h"
#include "platform/controls/Controls.h"
#include "platform/controls/StandardClasses.h"
#include "platform/controls/StdCtrls.h"
#include "platform/rtl/SysUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Log;

// Records its destruction and every notification it receives.
class TProbe : public TComponent {
public:
    // SetName runs in the body because the base part must exist first. It is skipped for an empty
    // name, so such a probe stays unnamed.
    explicit TProbe(TComponent* owner, std::string name = "") : TComponent(owner), FLabel(std::move(name))
    {
        if (!FLabel.empty())
            SetName(FLabel);
    }
    // The entry is written before the base destructor runs, so "destroy X" stands in Log ahead of
    // any "drops X" that X's removal causes in others.
    ~TProbe() override { Log.push_back("destroy " + FLabel); }
    void Notification(TComponent* component, TOperation operation) override
    {
        // Told counts every call, including insertions and components this probe doesn't watch;
        // Log gets only those about Watched.
        ++Told;
        if (component != this && Watched == component) {
            Log.push_back(FLabel + (operation == opRemove ? " drops " : " sees ") + component->Name());
            // Clearing the pointer here keeps Watched from dangling once the component is gone.
            if (operation == opRemove)
                Watched = nullptr;
        }
        TComponent::Notification(component, operation);
    }
    // Watches component: asks to be told when it goes.
    void Watch(TComponent* component)
    {
        // Assigning Watched directly, without this method, leaves the probe dependent on notices
        // it gets for other reasons, such as being the owner.
        Watched = component;
        component->FreeNotification(this);
    }
    TComponent* Watched = nullptr;
    int Told = 0;

private:
    std::string FLabel;
};

} // namespace

TEST(Component, OwnerDestroysWhatItOwnsNewestFirst)
{
    Log.clear();
    auto* owner = new TProbe(nullptr, "Owner");
    auto* a = new TProbe(owner, "A");
    auto* b = new TProbe(owner, "B");
    new TProbe(b, "BChild");
    auto* c = new TProbe(owner, "C");
    // C watches A so that the order shows in Log: if A went before C, a "C drops A" entry would
    // appear in the final comparison.
    c->Watch(a);
    EXPECT_EQ(owner->ComponentCount(), 3);
    EXPECT_EQ(b->ComponentIndex(), 1);

    // B takes BChild with it and the gap closes, so C moves from index 2 to index 1.
    delete b; // leaves its owner
    EXPECT_EQ(owner->ComponentCount(), 2);
    EXPECT_EQ(owner->Components(1), c);

    // Drops the entries for B and BChild, leaving only what deleting the owner causes.
    Log.clear();
    delete owner;
    EXPECT_EQ(Log, (std::vector<std::string>{"destroy Owner", "destroy C", "destroy A"}));
}

TEST(Component, RemovalIsAnnouncedToThoseThatAskedAndToTheOwner)
{
    Log.clear();
    TProbe owner(nullptr, "Owner");
    auto* target = new TProbe(&owner, "Target");
    auto* watcher = new TProbe(&owner, "Watcher");
    auto* bystander = new TProbe(&owner, "Bystander");
    // Set without FreeNotification, so the notice the owner gets for Target comes from ownership
    // alone.
    owner.Watched = target;
    watcher->Watch(target);
    watcher->Watch(target); // asking twice tells once
    // Building the children may already have told the owner something, so only the difference
    // counts.
    const int ownerTold = owner.Told;
    delete target;
    EXPECT_EQ(watcher->Watched, nullptr);
    EXPECT_EQ(owner.Watched, nullptr);
    EXPECT_EQ(owner.Told, ownerTold + 1);
    EXPECT_EQ(watcher->Told, 1);
    EXPECT_EQ(bystander->Told, 0);
    // Those who asked are told before the owner, and both after Target's own destructor body has
    // run.
    EXPECT_EQ(Log, (std::vector<std::string>{"destroy Target", "Watcher drops Target", "Owner drops Target"}));

    // A watcher that goes first is no longer told, and is not told of afterwards.
    auto* other = new TProbe(&owner, "Other");
    bystander->Watch(other);
    // Bystander must withdraw its request to Other as it goes; otherwise deleting Other would call
    // into a destroyed object.
    delete bystander;
    delete other;
    EXPECT_EQ(watcher->Told, 1);
}

TEST(Component, NamesAreFoundWithoutRegardToCaseAfterRenamesAndMoves)
{
    TComponent owner(nullptr), other(nullptr);
    auto* button = new TComponent(&owner);
    button->SetName("Button1");
    EXPECT_EQ(owner.FindComponent("BUTTON1"), button);
    // A rename has to drop the old key as well as add the new one, or "button1" would still find
    // the button.
    button->SetName("okButton");
    EXPECT_EQ(owner.FindComponent("button1"), nullptr);
    EXPECT_EQ(owner.FindComponent("OKBUTTON"), button);
    // The move takes the name along: it leaves the first owner's names and joins those of the
    // second.
    other.InsertComponent(button);
    EXPECT_EQ(owner.FindComponent("OkButton"), nullptr);
    EXPECT_EQ(other.FindComponent("OkButton"), button);
    auto* twin = new TComponent(&other);
    EXPECT_THROW(twin->SetName("OKBUTTON"), EComponentError);
    // Deleting the holder frees its name, so the SetName that was refused just before now
    // succeeds.
    delete button;
    twin->SetName("OKBUTTON");
    EXPECT_EQ(other.FindComponent("okbutton"), twin);
}

TEST(Component, NamesAreIdentifiersUniqueAmongTheOwners)
{
    TComponent owner(nullptr);
    auto* first = new TComponent(&owner);
    first->SetName("Button1");
    auto* second = new TComponent(&owner);

    // One case each for a leading digit, a space, a non-ASCII letter and a hyphen.
    for (const char* bad : {"1Button", "My Button", "Bütton", "A-B"})
        EXPECT_THROW(second->SetName(bad), EComponentError) << bad;
    // Every character is valid here; 64 of them are too many.
    EXPECT_THROW(second->SetName(std::string(64, 'A')), EComponentError);
    try {
        second->SetName("BUTTON1");
        FAIL() << "duplicate accepted";
    } catch (const EComponentError& e) {
        EXPECT_EQ(e.Message(), "A component named BUTTON1 already exists");
    }
    // After six refused names the component still has its earlier, empty one: a failed SetName
    // changes nothing.
    EXPECT_EQ(second->Name(), "");

    second->SetName("_Button2");
    // The clash check must leave out the component being renamed, or changing only the case would
    // be refused.
    first->SetName("BUTTON1"); // its own name in another case
    EXPECT_EQ(owner.FindComponent("button1"), first);
    EXPECT_EQ(owner.FindComponent("_BUTTON2"), second);
    EXPECT_EQ(owner.FindComponent(""), nullptr);
    second->SetName(""); // empty names never clash
    first->SetName("");
    EXPECT_EQ(owner.FindComponent("Button1"), nullptr);
}

TEST(Component, InsertingMovesBetweenOwners)
{
    TComponent a(nullptr), b(nullptr);
    auto* c = new TComponent(&a);
    c->SetName("Shared");
    auto* clash = new TComponent(&b);
    clash->SetName("Shared");
    // The name clash has to be found before the component leaves its old owner, so that a refused
    // move leaves it with a.
    EXPECT_THROW(b.InsertComponent(c), EComponentError);
    EXPECT_EQ(c->Owner(), &a);
    clash->SetName("Other");
    b.InsertComponent(c);
    EXPECT_EQ(c->Owner(), &b);
    EXPECT_EQ(a.ComponentCount(), 0);
    EXPECT_EQ(b.ComponentCount(), 2);
    // b already owns c, so this would make each the owner of the other.
    EXPECT_THROW(c->InsertComponent(&b), EComponentError);
    // With two components the valid indexes are 0 and 1.
    EXPECT_THROW(b.Components(2), EListError);
}

TEST(Component, StateFlags)
{
    TComponent owner(nullptr);
    auto* child = new TComponent(&owner);
    // The flag reaches children that already exist; one created afterwards takes it from its
    // owner.
    owner.SetDesigning(true);
    EXPECT_TRUE(child->ComponentState().Contains(csDesigning));
    auto* later = new TComponent(&owner);
    EXPECT_TRUE(later->ComponentState().Contains(csDesigning));
    later->IncludeState(csLoading);
    later->Loaded();
    EXPECT_FALSE(later->ComponentState().Contains(csLoading));
}

TEST(Persistent, AssignWithoutAKnownSourceRaises)
{
    TStringList list;
    TComponent component(nullptr);
    try {
        list.Assign(&component);
        FAIL();
    } catch (const EConvertError& e) {
        // The message names the source's class first and the target's second.
        EXPECT_EQ(e.Message(), "Cannot assign a TComponent to a TStringList");
    }
    EXPECT_THROW(component.Assign(nullptr), EConvertError);
}

TEST(ClassRegistry, FindsRegisteredClassesByName)
{
    RegisterClass(TStringList::StaticClassType());
    EXPECT_EQ(GetClass("tstringlist"), TStringList::StaticClassType());
    EXPECT_EQ(GetClass("TStrings"), TStrings::StaticClassType()) << "ancestors come along";
    // Registering ancestors stops short of TObject. GetClass answers null for an unknown name,
    // whereas FindClass raises.
    EXPECT_EQ(GetClass("TObject"), nullptr) << "only persistent classes";
    EXPECT_THROW(FindClass("TNoSuch"), EClassNotFound);

    // The caller owns the new instance and deletes it. TStrings is registered too, yet has no way
    // to create one, so CreateInstance raises.
    TObject* made = FindClass("TStringList")->CreateInstance();
    EXPECT_EQ(made->ClassName(), "TStringList");
    delete made;
    EXPECT_THROW(TStrings::StaticClassType()->CreateInstance(), EInvalidOperation);

    UnRegisterClass(TStringList::StaticClassType());
    EXPECT_EQ(GetClass("TStringList"), nullptr);
}

// Two classes' tables, the first counting how often it is asked for.
int WaitingBuilt = 0;
TClass WaitingA()
{
    ++WaitingBuilt;
    // The static table is built once and keeps its address, so classes can be compared by pointer;
    // WaitingBuilt still rises with every call.
    static const TClassInfo info("TWaitingA", "Test", TPersistent::StaticClassType(), nullptr, {});
    return &info;
}
TClass WaitingB()
{
    static const TClassInfo info("TWaitingB", "Test", TPersistent::StaticClassType(), nullptr, {});
    return &info;
}

TEST(ClassRegistry, ClassesRegisteredWhenAskedAreBuiltAtTheFirstLookUpOfTheirName)
{
    const TWaitingClass waiting[] = {{"TWaitingA", &WaitingA}, {"TWaitingB", &WaitingB}};
    RegisterClassesWhenAsked(waiting);
    EXPECT_EQ(WaitingBuilt, 0);
    // WaitingB has no counter, so calling it here doesn't disturb the checks on WaitingBuilt.
    UnRegisterClass(WaitingB());
    EXPECT_EQ(GetClass("TNoSuchClass"), nullptr);
    RegisterClass(TStringList::StaticClassType());
    EXPECT_EQ(WaitingBuilt, 0) << "looking up or registering another name builds no other table";
    const TClass found = GetClass("twaitinga");
    // This must precede the next check, whose own call to WaitingA raises the count to 2.
    EXPECT_EQ(WaitingBuilt, 1);
    EXPECT_EQ(found, WaitingA());
    EXPECT_EQ(GetClass("TWaitingB"), nullptr) << "unregistered while it waited";
    // Having been unregistered while waiting doesn't bar a class from being registered later.
    RegisterClass(WaitingB());
    EXPECT_EQ(GetClass("TWaitingB"), WaitingB());
    UnRegisterClass(WaitingA());
    UnRegisterClass(WaitingB());
    UnRegisterClass(TStringList::StaticClassType());
}

// A stored form names any of the platform's classes and their ancestors; each waits under
// its own class's name, and the ancestors of each wait too, so that looking one up finds it
// whatever was asked for before.
TEST(ClassRegistry, EveryStandardClassWaitsUnderItsNameWithItsAncestors)
{
    // All names are gathered first because an ancestor may come later in the list than its
    // descendant.
    std::set<std::string> names;
    for (const TWaitingClass& waiting : StandardClasses())
        names.insert(waiting.Name);
    for (const TWaitingClass& waiting : StandardClasses()) {
        const TClass cls = waiting.Table();
        EXPECT_EQ(cls->ClassName(), waiting.Name);
        for (TClass parent = cls->ClassParent(); parent && parent != TObject::StaticClassType();
             parent = parent->ClassParent())
            EXPECT_TRUE(names.count(parent->ClassName()))
                << parent->ClassName() << ", the ancestor of " << waiting.Name;
    }
    EXPECT_EQ(GetClass("tcustomlistbox"), TCustomListBox::StaticClassType());
    EXPECT_EQ(GetClass("TComponent"), TComponent::StaticClassType());
}
