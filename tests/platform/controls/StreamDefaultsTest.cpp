// A value equal to a property's stream default is left out of stored forms, so a freshly
// made control must hold exactly its defaults, or that value would not come back.
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/Component.h"
#include "platform/classes/TypInfo.h"

#include <gtest/gtest.h>

#include <memory>

// Makes one instance of each listed class and compares its properties with their declared
// defaults, using the class's own property table. A property added to a listed class is covered
// without a change here.
TEST(StreamDefaults, EveryControlIsMadeWithTheDefaultsItsStoredFormsLeaveOut)
{
    // The names are listed by hand, so a new control class is checked only after it is added. Base
    // classes are included too.
    const char* const classes[] = {"TControl",        "TWinControl",
                                   "TGraphicControl", "TCustomControl",
                                   "THintWindow",     "TCustomLabel",
                                   "TLabel",          "TCustomEdit",
                                   "TEdit",           "TCustomMaskEdit",
                                   "TCustomMemo",     "TMemo",
                                   "TCustomComboBox", "TComboBox",
                                   "TButtonControl",  "TButton",
                                   "TCustomCheckBox", "TCheckBox",
                                   "TRadioButton",    "TCustomGroupBox",
                                   "TGroupBox",       "TCustomListBox",
                                   "TListBox",        "TCustomGrid",
                                   "TStringGrid",     "TCustomOutline",
                                   "TOutline",        "TCustomPanel",
                                   "TPanel",          "TBevel",
                                   "TImage",          "TPage",
                                   "TNotebook",       "TCustomRadioGroup",
                                   "TBitBtn",         "TSpeedButton",
                                   "TCustomForm",     "TForm"};
    for (const char* name : classes) {
        TClass cls = GetClass(name);
        // An unregistered name stops the whole test, because the class pointer is needed right
        // after.
        ASSERT_TRUE(cls && cls->CanCreate()) << name << " is not registered";
        std::unique_ptr<TObject> instance(cls->CreateInstance(nullptr));
        for (const TPropInfo* prop : cls->Properties()) {
            const TTypeKind kind = prop->PropType->Kind;
            // Properties without a declared default value, or that cannot be read, are skipped.
            // The remaining kinds are those whose value is held as an int32_t; std::get below
            // would throw for another type.
            if (prop->Default.Kind != TStreamDefault::sdValue || !prop->Get ||
                (kind != tkInteger && kind != tkChar && kind != tkEnumeration && kind != tkSet))
                continue;
            // When the stored function says no, the property is not written whatever its value is,
            // so its default plays no part.
            if (prop->StoredFunc && !prop->StoredFunc(instance.get()))
                continue;
            EXPECT_EQ(std::get<int32_t>(prop->Get(instance.get())), prop->Default.Value) << name << "." << prop->Name;
        }
    }
}
