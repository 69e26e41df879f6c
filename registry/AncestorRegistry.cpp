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

RegistryNode* ADDOBJECTTOLIST(TObject* instance, void* data) {
    if (!instance) return nullptr;
    RegistryNode* node = new (std::nothrow) RegistryNode{};
    if (!node) throw EOutOfMemory("Out of memory");

    RegistryNode* previous = AncestorRegistry.Tail;
    if (!AncestorRegistry.Head) AncestorRegistry.Head = node;
    node->PrevNode = previous;
    node->NextNode = nullptr;
    node->Instance = instance;
    node->Data = data;
    if (data) std::memcpy(static_cast<char*>(data) + RegistryBackLinkOffset, &node, sizeof node);
    node->Index = previous ? previous->Index + 1 : 0;
    if (previous) previous->NextNode = node;
    AncestorRegistry.Tail = node;
    return node;
}

int16_t GETLISTCOUNT() {
    if (!AncestorRegistry.Tail) return 0;
    return static_cast<int16_t>(AncestorRegistry.Tail->Index + 1);
}

bool FILLLIST(TCustomListBox** list) {
    if (!list || !*list) return false;
    for (RegistryNode* node = AncestorRegistry.Head; node; node = node->NextNode)
        (*list)->Items()->AddObject(node->Instance->ClassName(), node->Instance);
    return true;
}

void ResetAncestorRegistry() { AncestorRegistry = {}; }

namespace {

template <typename T>
std::unique_ptr<TObject> Make() {
    return std::make_unique<T>(nullptr);
}

}  // namespace

void BuildAncestorRegistry() {
    // All are made first, then registered in the same order; TCustomControl stands twice.
    std::array<std::unique_ptr<TObject>, 21> objects{
        Make<TControl>(),          Make<TCustomControl>(), Make<TGraphicControl>(),  Make<THintWindow>(),
        Make<TWinControl>(),       Make<TCustomCheckBox>(), Make<TCustomComboBox>(), Make<TCustomControl>(),
        Make<TCustomEdit>(),       Make<TCustomGrid>(),     Make<TCustomGroupBox>(), Make<TCustomLabel>(),
        Make<TCustomListBox>(),    Make<TCustomMaskEdit>(), Make<TCustomMemo>(),     Make<TCustomOutline>(),
        Make<TCustomPanel>(),      Make<TCustomRadioGroup>(), Make<TLabel>(),        Make<TPanel>(),
        Make<TOutline>(),
    };
    for (std::unique_ptr<TObject>& object : objects) {
        ADDOBJECTTOLIST(object.get(), nullptr);
        object.release();  // the registry owns it now
    }
}

void FreeAncestorRegistry() {
    for (RegistryNode* node = AncestorRegistry.Head; node;) {
        RegistryNode* next = node->NextNode;
        delete node->Instance;
        delete node;
        node = next;
    }
    // Nothing may reach the freed nodes afterwards.
    AncestorRegistry = {};
}
