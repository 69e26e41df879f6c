/*
 * Keeps one process-wide doubly linked list of live control objects and fills a list box from it.
 * Building makes the objects from a constant table and passes each to the same append routine that
 * the exported call uses, so numbering and linking happen in one place. Counting and listing read
 * the shared head and tail, which are both null or both set. A reset belongs before the first
 * build, and freeing leaves the list ready for another.
 */
#include "registry/AncestorRegistry.h"

#include <array>
#include <cstring>
#include <memory>
#include <new>

#include "platform/controls/Controls.h"
#include "platform/controls/ExtCtrls.h"
#include "platform/controls/Grids.h"
#include "platform/controls/Mask.h"
#include "platform/controls/Outline.h"
#include "platform/controls/StdCtrls.h"
#include "platform/rtl/SysUtils.h"

AncestorRegistryState AncestorRegistry;

RegistryNode* ADDOBJECTTOLIST(TObject* instance, void* data)
{
    if (!instance)
        return nullptr;
    RegistryNode* node = new (std::nothrow) RegistryNode{};
    if (!node)
        throw EOutOfMemory("Out of memory");

    RegistryNode* previous = AncestorRegistry.Tail;
    if (!AncestorRegistry.Head)
        AncestorRegistry.Head = node;
    node->PrevNode = previous;
    node->NextNode = nullptr;
    node->Instance = instance;
    node->Data = data;
    // Copied as bytes because the record's type is unknown here. With 8-byte pointers this fills
    // bytes 8 to 15, so the record must span at least 16.
    if (data)
        std::memcpy(static_cast<char*>(data) + RegistryBackLinkOffset, &node, sizeof node);
    node->Index = previous ? previous->Index + 1 : 0;
    if (previous)
        previous->NextNode = node;
    AncestorRegistry.Tail = node;
    return node;
}

int16_t GETLISTCOUNT()
{
    // Nodes are never removed singly, so the tail's Index + 1 is the length without a walk:
    // indexes 0 to 20 give 21.
    if (!AncestorRegistry.Tail)
        return 0;
    return static_cast<int16_t>(AncestorRegistry.Tail->Index + 1);
}

bool FILLLIST(TCustomListBox** list)
{
    if (!list || !*list)
        return false;
    for (RegistryNode* node = AncestorRegistry.Head; node; node = node->NextNode)
        (*list)->Items()->AddObject(node->Instance->ClassName(), node->Instance);
    return true;
}

// Forgets the entries without destroying them, so it suits only a list that owns nothing yet;
// FreeAncestorRegistry is the one that destroys.
void ResetAncestorRegistry() { AncestorRegistry = {}; }

namespace {

struct TBuiltInAncestor {
    TClass (*ClassType)();
    TObject* (*Make)();
};

template <typename T>
constexpr TBuiltInAncestor Ancestor{&T::StaticClassType, []() -> TObject* { return new T(nullptr); }};

// In registration order; TCustomControl stands twice.
constexpr std::array<TBuiltInAncestor, 21> BuiltInAncestors{
    Ancestor<TControl>,       Ancestor<TCustomControl>,    Ancestor<TGraphicControl>, Ancestor<THintWindow>,
    Ancestor<TWinControl>,    Ancestor<TCustomCheckBox>,   Ancestor<TCustomComboBox>, Ancestor<TCustomControl>,
    Ancestor<TCustomEdit>,    Ancestor<TCustomGrid>,       Ancestor<TCustomGroupBox>, Ancestor<TCustomLabel>,
    Ancestor<TCustomListBox>, Ancestor<TCustomMaskEdit>,   Ancestor<TCustomMemo>,     Ancestor<TCustomOutline>,
    Ancestor<TCustomPanel>,   Ancestor<TCustomRadioGroup>, Ancestor<TLabel>,          Ancestor<TPanel>,
    Ancestor<TOutline>,
};

} // namespace

std::array<TClass, 21> BuiltInAncestorClasses()
{
    std::array<TClass, 21> classes{};
    for (size_t i = 0; i < BuiltInAncestors.size(); ++i)
        classes[i] = BuiltInAncestors[i].ClassType();
    return classes;
}

void BuildAncestorRegistry()
{
    // All are made first, then registered in the same order.
    std::array<std::unique_ptr<TObject>, BuiltInAncestors.size()> objects;
    for (size_t i = 0; i < BuiltInAncestors.size(); ++i)
        objects[i].reset(BuiltInAncestors[i].Make());
    for (std::unique_ptr<TObject>& object : objects) {
        // If this throws, the unique_ptrs still destroy this object and those not yet registered;
        // the entries already added stay in the registry.
        ADDOBJECTTOLIST(object.get(), nullptr);
        object.release(); // the registry owns it now
    }
}

void FreeAncestorRegistry()
{
    for (RegistryNode* node = AncestorRegistry.Head; node;) {
        // Read before the node is deleted, as the link lies inside it.
        RegistryNode* next = node->NextNode;
        delete node->Instance;
        delete node;
        node = next;
    }
    // Nothing may reach the freed nodes afterwards.
    AncestorRegistry = {};
}
