/*
 * Keeps a tree of objects in which an owner holds its components in insertion order, finds them by
 * upper-cased name and deletes them with itself. FComponents, FNames and the child's FOwner change
 * together in Insert and Remove; InsertComponent and RemoveComponent add the checks and the
 * Notification calls around them, and SetName re-keys the index on a rename. Beside ownership,
 * FreeNotification links two components both ways, so that either one's destructor can reach the
 * other and unhook itself.
 */
#include "platform/classes/Component.h"

#include "platform/classes/TypInfo.h"
#include "platform/rtl/SysUtils.h"

#include <algorithm>

// Longer names would not fit the class library's TComponentName.
static constexpr size_t MaxComponentName = 63;

TComponent::TComponent(TComponent* AOwner)
{
    // The derived constructors have not run yet, so the owner's Notification with opInsert sees a
    // bare, still unnamed TComponent.
    if (AOwner)
        AOwner->InsertComponent(this);
}

TComponent::~TComponent()
{
    Destroying();
    // Those that asked are told while this one is still whole.
    while (!FFreeNotifies.empty()) {
        TComponent* component = FFreeNotifies.back();
        // The link leaves both lists before the call, so the loop shrinks on every pass and the
        // other's RemoveFreeNotification finds nothing left to undo.
        FFreeNotifies.pop_back();
        component->Unlist(this);
        component->Notification(this, opRemove);
    }
    DestroyComponents();
    // When the owner's DestroyComponents deletes this one, RemoveComponent has already cleared
    // FOwner; only a component deleted directly still has to leave its owner here.
    if (FOwner)
        FOwner->RemoveComponent(this);
}

TClass TComponent::StaticClassType()
{
    static const TClassInfo info(
        "TComponent", "Classes", TPersistent::StaticClassType(), FactoryOf<TComponent>(),
        {
            Property("Name", TComponentNameTypeInfo, &TComponent::Name, &TComponent::SetName, NeverStored),
            Property("Tag", LongintTypeInfo, &TComponent::Tag, &TComponent::SetTag, DefaultValue(0)),
        });
    return &info;
}

void TComponent::SetName(const std::string& newName)
{
    if (newName == FName)
        return;
    if (!newName.empty() && (!IsValidIdent(newName) || newName.size() > MaxComponentName))
        throw EComponentError("'" + newName + "' is not a valid component name");
    // The checks run before anything changes, so a refused name leaves both FName and the index as
    // they were.
    if (FOwner)
        FOwner->ValidateRename(this, FName, newName);
    else
        ValidateRename(nullptr, FName, newName);
    if (FOwner && !FName.empty())
        FOwner->FNames.erase(UpperCase(FName));
    // ChangeName is virtual, so the old key goes before it and the new key is taken from FName as
    // it then stands, not from newName.
    ChangeName(newName);
    if (FOwner && !FName.empty())
        FOwner->FNames[UpperCase(FName)] = this;
}

void TComponent::ValidateRename(TComponent* component, std::string_view curName, std::string_view newName)
{
    // A change of case alone, such as button1 to Button1, skips the lookup, and an empty new name
    // never clashes because FindComponent returns nullptr for it.
    if (component && !SameText(curName, newName)) {
        TComponent* holder = FindComponent(newName);
        if (holder && holder != component)
            throw EComponentError("A component named " + std::string(newName) + " already exists");
    }
    // The check climbs to the next owner for as long as the current one is designing.
    if (FComponentState.Contains(csDesigning) && FOwner)
        FOwner->ValidateRename(component, curName, newName);
}

TComponent* TComponent::Components(int index) const
{
    if (index < 0 || index >= ComponentCount())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return FComponents[size_t(index)];
}

int TComponent::ComponentIndex() const
{
    if (!FOwner)
        return -1;
    auto& list = FOwner->FComponents;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

TComponent* TComponent::FindComponent(std::string_view name) const
{
    if (name.empty())
        return nullptr;
    auto found = FNames.find(UpperCase(name));
    return found == FNames.end() ? nullptr : found->second;
}

void TComponent::InsertComponent(TComponent* component)
{
    if (!component || component->FOwner == this)
        return;
    if (component == this)
        throw EComponentError("A component cannot own itself");
    for (TComponent* owner = FOwner; owner; owner = owner->FOwner)
        if (owner == component)
            throw EComponentError("A component cannot own its own owner");
    // The empty current name forces the lookup for a named component. It comes before the removal
    // below, so a clash leaves the component with its former owner.
    ValidateRename(component, "", component->FName);
    if (component->FOwner)
        component->FOwner->RemoveComponent(component);
    Insert(component);
    if (FComponentState.Contains(csDesigning))
        component->SetDesigning(true);
    Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component)
{
    if (!component || component->FOwner != this)
        return;
    // Told first, overrides of Notification still find the component in the list with its owner
    // set. A move to another owner also comes through here, so opRemove does not always mean
    // destruction.
    Notification(component, opRemove);
    Remove(component);
}

void TComponent::DestroyComponents()
{
    // Newest first; each leaves the list (telling the rest) before it is destroyed, so no
    // component is left holding a reference to one already gone.
    while (!FComponents.empty()) {
        TComponent* component = FComponents.back();
        RemoveComponent(component);
        delete component;
    }
}

void TComponent::Insert(TComponent* component)
{
    FComponents.push_back(component);
    if (!component->FName.empty())
        FNames[UpperCase(component->FName)] = component;
    component->FOwner = this;
}

void TComponent::Remove(TComponent* component)
{
    // From the back: an owner destroys what it owns newest first.
    auto it = std::find(FComponents.rbegin(), FComponents.rend(), component);
    // std::next(it).base() turns the reverse iterator into a forward one on the same element: with
    // C found in {A, B, C}, it gives the position of C.
    if (it != FComponents.rend())
        FComponents.erase(std::next(it).base());
    if (!component->FName.empty())
        FNames.erase(UpperCase(component->FName));
    component->FOwner = nullptr;
}

void TComponent::FreeNotification(TComponent* component)
{
    // Both lists change together, so searching this side is enough to detect a repeat.
    if (!component || component == this ||
        std::find(FFreeNotifies.begin(), FFreeNotifies.end(), component) != FFreeNotifies.end())
        return;
    FFreeNotifies.push_back(component);
    component->FFreeNotifies.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* component)
{
    if (!component)
        return;
    Unlist(component);
    component->Unlist(this);
}

void TComponent::Unlist(TComponent* component)
{
    auto it = std::find(FFreeNotifies.rbegin(), FFreeNotifies.rend(), component);
    if (it != FFreeNotifies.rend())
        FFreeNotifies.erase(std::next(it).base());
}

void TComponent::SetDesigning(bool value)
{
    if (value)
        FComponentState.Include(csDesigning);
    else
        FComponentState.Exclude(csDesigning);
    for (TComponent* component : FComponents)
        component->SetDesigning(value);
}

void TComponent::Destroying()
{
    if (FComponentState.Contains(csDestroying))
        return;
    FComponentState.Include(csDestroying);
    for (TComponent* component : FComponents)
        component->Destroying();
}

void TComponent::Notification(TComponent* component, TOperation operation)
{
    // Told of a component's end, this one forgets it. Nothing is passed on to every owned
    // component: only those that asked are told, so that loading and freeing a form of many
    // components costs in proportion to their number.
    if (operation == opRemove)
        RemoveFreeNotification(component);
}

void TComponent::Loaded() { FComponentState.Exclude(csLoading); }
