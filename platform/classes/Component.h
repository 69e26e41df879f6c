// TComponent: an object with an owner, a name unique among its owner's components,
// and the owned components that it destroys with itself.
#pragma once

#include "platform/classes/Persistent.h"
#include "platform/rtl/Export.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

using TNotifyEvent = std::function<void(TObject* Sender)>;

enum TComponentStateFlag : uint8_t { csLoading, csReading, csWriting, csDestroying, csDesigning };
using TComponentState = TSet<TComponentStateFlag>;

enum TOperation : uint8_t { opInsert, opRemove };

class TAMRIX_PLATFORM_EXPORT TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* AOwner);
    // Destroys the owned components, newest first, after taking this one from its owner.
    ~TComponent() override;

    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    TComponent* Owner() const { return FOwner; }

    const std::string& Name() const { return FName; }
    // EComponentError when newName is neither empty nor an identifier, or when another
    // component of the same owner has that name (compared without regard to case).
    void SetName(const std::string& newName);

    int32_t Tag() const { return FTag; }
    void SetTag(int32_t value) { FTag = value; }

    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    // EListError for an index out of range.
    TComponent* Components(int index) const;
    // The position in the owner's list; -1 without owner.
    int ComponentIndex() const;
    // The owned component of that name (case-insensitive); nullptr for "" or none.
    TComponent* FindComponent(std::string_view name) const;

    // Takes component into this owner's list (from its former owner, if any).
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);
    void DestroyComponents();

    TComponentState ComponentState() const { return FComponentState; }
    // The stream reader and the designer set the state through these.
    void IncludeState(TComponentStateFlag flag) { FComponentState.Include(flag); }
    void ExcludeState(TComponentStateFlag flag) { FComponentState.Exclude(flag); }
    // Designing spreads to the owned components, as a designer's form holds them.
    void SetDesigning(bool value);
    // Marks this component and those it owns as being destroyed; a destructor calls it
    // first so that everything reached during destruction can tell.
    void Destroying();

    // Told when a component is inserted into or removed from this owner, and when a
    // component that this one asked about (FreeNotification) is destroyed, so references to
    // a component about to go can be dropped.
    virtual void Notification(TComponent* component, TOperation operation);
    // component asks to be told, through its Notification with opRemove, when this one is
    // destroyed. Either one's destruction ends the arrangement; asking twice tells once.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);
    // Called after the stream reader has set every property; ends csLoading.
    virtual void Loaded();

    // How a stored form nests components. The writer writes, after a component's own
    // properties, the children GetChildren hands it; the reader gives each child read inside
    // another to that one through SetParentComponent. Controls override these with their parent.
    virtual void GetChildren(const std::function<void(TComponent* child)>& proc) {}
    virtual bool HasParent() const { return false; }
    virtual TComponent* GetParentComponent() const { return nullptr; }
    virtual void SetParentComponent(TComponent* value) {}

    // Where a non-visual component sits on its form at design time (two 16-bit words).
    int32_t DesignInfo() const { return FDesignInfo; }
    void SetDesignInfo(int32_t value) { FDesignInfo = value; }

protected:
    virtual void ValidateRename(TComponent* component, std::string_view curName, std::string_view newName);
    virtual void ChangeName(const std::string& newName) { FName = newName; }

private:
    void Insert(TComponent* component);
    void Remove(TComponent* component);
    void Unlist(TComponent* component);

    TComponent* FOwner = nullptr;
    std::string FName;
    int32_t FTag = 0;
    int32_t FDesignInfo = 0;
    std::vector<TComponent*> FComponents;
    // The owned components by name, upper-cased as names compare.
    std::unordered_map<std::string, TComponent*> FNames;
    // Those to tell when this one goes, and those that will tell this one: each side of a
    // FreeNotification lists the other.
    std::vector<TComponent*> FFreeNotifies;
    TComponentState FComponentState;
};
