// The large description of the generator's benchmarks.
#pragma once

#include "generator/ComponentDescription.h"
#include "generator/MessageCatalogue.h"
#include "tests/generator/WorkedExample.h"

// 1,000 declared properties cycling through every access and default kind, every message overridden.
inline ComponentDescription Large()
{
    ComponentDescription d = WorkedExample();
    const char* access[] = {"No", "Field", "Proc/Func"};
    const char* defaults[] = {"No", "Default", "Stored Func", "Stored True", "Stored False", "<Disabled>"};
    d.Properties.clear();
    for (int i = 0; i < 1000; ++i)
        d.Properties.push_back({"Property" + std::to_string(i), "Integer", "Yes", access[i % 3], access[(i / 3) % 3],
                                defaults[(i / 9) % 6]});
    d.Messages.clear();
    for (const CatalogueMessage& m : MessageCatalogue())
        d.Messages.push_back({m.Name, "Yes", m.Description});
    for (StyleFlag& flag : d.StyleFlags)
        flag.Checked = true;
    return d;
}
