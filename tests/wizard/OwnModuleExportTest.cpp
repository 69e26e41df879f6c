#include "wizard/OwnModuleExport.h"
#include "registry/AncestorRegistry.h"

#include <gtest/gtest.h>

namespace {

TEST(OwnModuleExport, FindsWhatThisModuleExportsAndNothingOfAnotherModule)
{
    EXPECT_EQ(FindOwnModuleExport("FILLLIST"), reinterpret_cast<void*>(&FILLLIST));
    EXPECT_EQ(FindOwnModuleExport("NO_SUCH_EXPORT"), nullptr);
    // The C library exports malloc, this program does not.
    EXPECT_EQ(FindOwnModuleExport("malloc"), nullptr);
}

} // namespace
