// What tamrix-gen lists for a person writing a description: the ancestor classes, the
// message catalogue and the control-style flags, as the wizard offers them.
#pragma once

#include <string>
#include <vector>

#include "generator/MessageCatalogue.h"

// The registry's ancestors in the order of the wizard's sorted list, each with the unit that
// declares it and its published properties with their types.
std::string AncestorListing();
std::string MessageListing(const std::vector<CatalogueMessage>& catalogue);
std::string StyleFlagListing();
