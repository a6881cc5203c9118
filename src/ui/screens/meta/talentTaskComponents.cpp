/*
 * Tells the component registry which types make up the talent and task screens and which of their
 * members can be filled by name. Each Register call names a type, and the Field calls chained to
 * it tie a text key to a member pointer. The two views are registered with BaseView as their base,
 * while the item types they refer to are registered on their own.
 */
#include "ui/screens/meta/talentTaskComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/framework/BaseView.h"
#include "ui/framework/HButton.h"
#include "ui/screens/meta/TalentItem.h"
#include "ui/screens/meta/TalentView.h"
#include "ui/screens/meta/TaskItem.h"
#include "ui/screens/meta/TaskView.h"

void RegisterTalentTaskComponents(engine::ComponentRegistry &registry) {
    // The compiler checks the member pointers but not the text keys: a misspelled key still
    // builds, and so does a key tied to the wrong member of a suitable type.
    registry.Register<TalentView, BaseView>("TalentView")
        .Field("okBtn", &TalentView::okBtn)
        .Field("talentList", &TalentView::talentList)
        .Field("nameText", &TalentView::nameText)
        .Field("discriptionText", &TalentView::discriptionText)
        .Field("zuanshiText", &TalentView::zuanshiText)
        .Field("tianfushiText", &TalentView::tianfushiText)
        .Field("upgradeText", &TalentView::upgradeText)
        .Field("tianfuImage", &TalentView::tianfuImage)
        .Field("slider", &TalentView::slider)
        .Field("upgradeBtn", &TalentView::upgradeBtn)
        .Field("tipTransform", &TalentView::tipTransform)
        .Field("tipName", &TalentView::tipName)
        .Field("tipContent", &TalentView::tipContent)
        .Field("tipOKBtn", &TalentView::tipOKBtn)
        .Field("toShopBtn", &TalentView::toShopBtn)
        .Field("tipZuanshiImageList", &TalentView::tipZuanshiImageList)
        .Field("tipTianfushiImageList", &TalentView::tipTianfushiImageList);
    // TalentView's talentList refers to components of this type, so both registrations are needed
    // for a filled list. The contract check in talentTaskContracts.cpp expects four prices in
    // upgradeMonengList and four entries in stars.
    registry.Register<TalentItem>("TalentItem")
        .Field("talentType", &TalentItem::talentType)
        .Field("talentNameTranslateID", &TalentItem::talentNameTranslateID)
        .Field("talentDisTranslateID", &TalentItem::talentDisTranslateID)
        .Field("upgradeMonengList", &TalentItem::upgradeMonengList)
        .Field("lockImage", &TalentItem::lockImage)
        .Field("stars", &TalentItem::stars)
        .Field("itemName", &TalentItem::itemName);
    registry.Register<TaskView, BaseView>("TaskView")
        .Field("okBtn", &TaskView::okBtn)
        .Field("taskItem", &TaskView::taskItem)
        .Field("monengText", &TaskView::monengText)
        .Field("xinghunText", &TaskView::xinghunText);
    // TaskView refers to a single TaskItem through taskItem, not to a list of them. The contract
    // check requires all the fields named here.
    registry.Register<TaskItem>("TaskItem")
        .Field("nameText", &TaskItem::nameText)
        .Field("contentText", &TaskItem::contentText)
        .Field("jiangliText", &TaskItem::jiangliText)
        .Field("jinbiImage", &TaskItem::jinbiImage)
        .Field("zuanshiImage", &TaskItem::zuanshiImage)
        .Field("icon", &TaskItem::icon)
        .Field("btn", &TaskItem::btn)
        .Field("unfinishBG", &TaskItem::unfinishBG)
        .Field("finishBG", &TaskItem::finishBG)
        .Field("collectedBG", &TaskItem::collectedBG)
        .Field("effect", &TaskItem::effect);
}
