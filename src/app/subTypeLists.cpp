// The explicit subclass lists of the subclass finders, one function per family. A new class is
// added to its family's list here, in the family's order; nothing else finds it.
#include "app/BaseViewAction.h"
#include "app/SubTypeHelper.h"

// The screens' view actions, in declaration order. The actions are found by their short class
// name, so the order here matters only for the order in which they register their names. The list
// fills as the screens are written: one Register<T>("T") line per view-action class.
template <>
const engine::ClassRegistry<BaseViewAction> &SubTypeHelper::GetAllSubTypes<BaseViewAction>() {
    static const engine::ClassRegistry<BaseViewAction> types = [] {
        engine::ClassRegistry<BaseViewAction> list;
        return list;
    }();
    return types;
}
