/*
 * Tells the component registry which popup, item and tutorial types exist, what type each builds
 * on, and which of their handles a template fills under which name. RegisterPopupComponents makes
 * the whole list in one call, and TeachFields adds the one set of fields that the three tutorials
 * share. State set while the game runs, such as the hero item's slot, is not in the list.
 */
#include "ui/screens/battle/popupComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/BaseView.h"
#include "ui/framework/HButton.h"
#include "ui/screens/battle/CareerItem.h"
#include "ui/screens/battle/CareerTeachView.h"
#include "ui/screens/battle/ShuijingSkillView.h"
#include "ui/screens/battle/SwitchCareerItem.h"
#include "ui/screens/battle/SwitchCareerView.h"
#include "ui/screens/battle/SwitchZhujueItem.h"
#include "ui/screens/battle/SwitchZhujueView.h"

namespace {

// T is the concrete tutorial, while the member pointers belong to its base CareerTeachView, so one
// list serves all three registrations and a new shared field needs its entry only here.
template <class T> void TeachFields(engine::ComponentTypeBuilder<T> builder) {
    builder.Field("callSwitchBtn", &CareerTeachView::callSwitchBtn)
        .Field("callSwitchTransform", &CareerTeachView::callSwitchTransform)
        .Field("callMasterBtn", &CareerTeachView::callMasterBtn)
        .Field("masterCost", &CareerTeachView::masterCost)
        .Field("longqishiCost", &CareerTeachView::longqishiCost)
        .Field("tip", &CareerTeachView::tip)
        .Field("bg", &CareerTeachView::bg);
}

} // namespace

void RegisterPopupComponents(engine::ComponentRegistry &registry) {
    registry.Register<ShuijingSkillView, BaseView>("ShuijingSkillView")
        .Field("talentBtn1", &ShuijingSkillView::talentBtn1)
        .Field("talentBtn2", &ShuijingSkillView::talentBtn2)
        .Field("cost1", &ShuijingSkillView::cost1)
        .Field("cost2", &ShuijingSkillView::cost2)
        .Field("lock1", &ShuijingSkillView::lock1)
        .Field("lock2", &ShuijingSkillView::lock2)
        .Field("talent1ImageList", &ShuijingSkillView::talent1ImageList)
        .Field("talent2ImageList", &ShuijingSkillView::talent2ImageList)
        .Field("container", &ShuijingSkillView::container);
    // The eight handles are named on the base alone; the two item types below are registered with
    // CareerItem as their base and add no fields of their own.
    registry.Register<CareerItem>("CareerItem")
        .Field("btn", &CareerItem::btn)
        .Field("icon", &CareerItem::icon)
        .Field("iconCantCall", &CareerItem::iconCantCall)
        .Field("cantUseImage", &CareerItem::cantUseImage)
        .Field("turntoImage", &CareerItem::turntoImage)
        .Field("isCurrentImage", &CareerItem::isCurrentImage)
        .Field("jingshiText", &CareerItem::jingshiText)
        .Field("cantUseJingshiText", &CareerItem::cantUseJingshiText);
    registry.Register<SwitchCareerItem, CareerItem>("SwitchCareerItem");
    // slotEntity is left out because SwitchZhujueView::ResetContent sets it before each Show.
    registry.Register<SwitchZhujueItem, CareerItem>("SwitchZhujueItem");
    registry.Register<SwitchCareerView, BaseView>("SwitchCareerView")
        .Field("container", &SwitchCareerView::container)
        .Field("item1", &SwitchCareerView::item1)
        .Field("item2", &SwitchCareerView::item2);
    registry.Register<SwitchZhujueView, BaseView>("SwitchZhujueView")
        .Field("container", &SwitchZhujueView::container)
        .Field("item1", &SwitchZhujueView::item1)
        .Field("item2", &SwitchZhujueView::item2)
        .Field("item3", &SwitchZhujueView::item3);
    TeachFields(registry.Register<SwitchCareerNewTeachView, BaseView>("SwitchCareerNewTeachView"));
    TeachFields(registry.Register<SwitchCareerSniperNewTeachView, BaseView>("SwitchCareerSniperNewTeachView"));
    TeachFields(registry.Register<SwitchCareerLierenNewTeachView, BaseView>("SwitchCareerLierenNewTeachView"));
}
