// The registry's list entry as callers of the library's exports see it. Node addresses are
// handed out (the result of ADDOBJECTTOLIST and the back-link written into a caller's
// record), so the layout is part of the library's interface: the fields keep their order
// and meaning, each pointer as wide as the platform's.
#pragma once

#include <cstddef>
#include <cstdint>

class TObject;

struct RegistryNode {
    int32_t Index;          // 0 for the first node, else the previous node's Index + 1
    TObject* Instance;      // the registered object; never null
    void* Reserved;         // never read or written
    void* Data;             // the caller's record given at registration; null for the built-in entries
    RegistryNode* NextNode; // the node added after this one, or null
    RegistryNode* PrevNode; // the node added before this one, or null
};

static_assert(offsetof(RegistryNode, Index) == 0);
static_assert(offsetof(RegistryNode, Instance) == sizeof(void*));
static_assert(offsetof(RegistryNode, Reserved) == 2 * sizeof(void*));
static_assert(offsetof(RegistryNode, Data) == 3 * sizeof(void*));
static_assert(offsetof(RegistryNode, NextNode) == 4 * sizeof(void*));
static_assert(offsetof(RegistryNode, PrevNode) == 5 * sizeof(void*));
static_assert(sizeof(RegistryNode) == 6 * sizeof(void*));

// ADDOBJECTTOLIST writes the new node's address into the pointer-sized field at this byte
// offset of the record its Data argument points to.
inline constexpr size_t RegistryBackLinkOffset = 8;
