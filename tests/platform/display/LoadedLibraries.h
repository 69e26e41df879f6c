// What the display tests ask of the dynamic loader: the objects mapped into the process.
#pragma once

#include <link.h>

#include <string>
#include <vector>

// The file names of every object the dynamic loader has mapped into this process.
inline std::vector<std::string> LoadedLibraries()
{
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            static_cast<std::vector<std::string>*>(data)->push_back(info->dlpi_name ? info->dlpi_name : "");
            return 0;
        },
        &names);
    return names;
}
