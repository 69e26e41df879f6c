// The ancestor class registry: one live object of every class the wizard offers as the
// ancestor of a new component, in a doubly linked list of RegistryNode. The registry owns the
// objects and the nodes. Other modules reach it through the three exports; the library's
// start-up and shutdown through the internal operations.
#pragma once

#include "platform/classes/System.h"
#include "registry/RegistryNode.h"

#include <array>

class TCustomListBox;

#define TAMRIX_EXPORT extern "C" __attribute__((visibility("default")))

// Registers instance (handed over to the registry) and, when data is not null, writes the
// new node's address into the pointer-sized field at RegistryBackLinkOffset of the record it
// points to. A null instance adds nothing and answers null. EOutOfMemory when no node can be
// had; the list stays as it was and the object stays the caller's.
TAMRIX_EXPORT RegistryNode* ADDOBJECTTOLIST(TObject* instance, void* data);
// The number of entries, cut to 16 bits.
TAMRIX_EXPORT int16_t GETLISTCOUNT();
// Adds, for each entry in registration order, its object's class name to the list box held by
// the variable list points to, with the object attached. The list box is not cleared. Answers
// false, adding nothing, when there is no list box.
TAMRIX_EXPORT bool FILLLIST(TCustomListBox** list);

struct AncestorRegistryState {
    RegistryNode* Head = nullptr;
    RegistryNode* Tail = nullptr;
};
extern AncestorRegistryState AncestorRegistry;

void ResetAncestorRegistry();
// The classes of the 21 built-in objects in the order they are registered (TCustomControl
// twice), for a caller that wants their type information without the objects.
std::array<TClass, 21> BuiltInAncestorClasses();
// Constructs the 21 built-in objects with no owner, then registers them in the same order.
void BuildAncestorRegistry();
// Destroys every registered object and its node; the list is empty afterwards.
void FreeAncestorRegistry();
