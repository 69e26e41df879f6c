/*
 * Gives the root class its type information, which has no parent, and answers class questions
 * through the virtual ClassType, so they describe the instance's actual class.
 */
#include "platform/classes/System.h"

#include "platform/classes/TypInfo.h"

TObject::~TObject() = default;

TClass TObject::StaticClassType()
{
    static const TClassInfo info("TObject", "System", nullptr, FactoryOf<TObject>(), {});
    return &info;
}

const std::string& TObject::ClassName() const { return ClassType()->ClassName(); }

TClass TObject::ClassParent() const { return ClassType()->ClassParent(); }

bool TObject::InheritsFrom(TClass ancestor) const { return ClassType()->InheritsFrom(ancestor); }
