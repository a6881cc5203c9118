/*
 * Registers the encyclopedia and character screens, with their row, page and idle components, in
 * the engine's component registry. Each entry ties a class name to a type and each field name to a
 * member pointer, so that parts can be set by name. The screens also name BaseView as their base;
 * the smaller components name none.
 */
#include "ui/screens/meta/baikeComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/BaseView.h"
#include "ui/framework/HButton.h"
#include "ui/screens/meta/BaikeView.h"
#include "ui/screens/meta/CharacterBaikeItem.h"
#include "ui/screens/meta/CharacterBaikeView.h"
#include "ui/screens/meta/CharacterItem.h"
#include "ui/screens/meta/CharacterView.h"
#include "ui/screens/meta/EnemyBaikeItem.h"
#include "ui/screens/meta/EnemyBaikePageItem.h"
#include "ui/screens/meta/EnemyBaikeView.h"
#include "ui/screens/meta/ShowIdleCom.h"

// The compiler checks the member pointers but not the strings. Renaming a member breaks the build
// here, whereas a mistyped name compiles, so change the strings only together with the data that
// uses them.
void RegisterBaikeComponents(engine::ComponentRegistry &registry) {
    // Both fields are plain settings of the component, and it is registered without a base.
    registry.Register<ShowIdleCom>("ShowIdleCom")
        .Field("frames", &ShowIdleCom::frames)
        .Field("length", &ShowIdleCom::length);
    // Naming BaseView as the second type records the inheritance; the chain then lists only the
    // fields this screen needs by name.
    registry.Register<BaikeView, BaseView>("BaikeView")
        .Field("characterBtn", &BaikeView::characterBtn)
        .Field("enemyBtn", &BaikeView::enemyBtn)
        .Field("okBtn", &BaikeView::okBtn)
        .Field("tipBtn", &BaikeView::tipBtn);
    // The five field names match those of EnemyBaikeItem, but each set is bound to its own class,
    // so a field added to one does not appear in the other.
    registry.Register<CharacterBaikeItem>("CharacterBaikeItem")
        .Field("btn", &CharacterBaikeItem::btn)
        .Field("icon", &CharacterBaikeItem::icon)
        .Field("selectbg", &CharacterBaikeItem::selectbg)
        .Field("unselectbg", &CharacterBaikeItem::unselectbg)
        .Field("lockbg", &CharacterBaikeItem::lockbg);
    registry.Register<EnemyBaikeItem>("EnemyBaikeItem")
        .Field("btn", &EnemyBaikeItem::btn)
        .Field("icon", &EnemyBaikeItem::icon)
        .Field("selectbg", &EnemyBaikeItem::selectbg)
        .Field("unselectbg", &EnemyBaikeItem::unselectbg)
        .Field("lockbg", &EnemyBaikeItem::lockbg);
    // One entry of the enemy screen's pageItemList, with its own button, selection image and
    // number.
    registry.Register<EnemyBaikePageItem>("EnemyBaikePageItem")
        .Field("pageBtn", &EnemyBaikePageItem::pageBtn)
        .Field("selectImage", &EnemyBaikePageItem::selectImage)
        .Field("pageNumber", &EnemyBaikePageItem::pageNumber);
    // The skill icons are three separate fields rather than a list, so each is bound by its own
    // name and their order in the chain carries no meaning.
    registry.Register<CharacterBaikeView, BaseView>("CharacterBaikeView")
        .Field("characterBtnList", &CharacterBaikeView::characterBtnList)
        .Field("zurenText", &CharacterBaikeView::zurenText)
        .Field("icon", &CharacterBaikeView::icon)
        .Field("nameText", &CharacterBaikeView::nameText)
        .Field("discText", &CharacterBaikeView::discText)
        .Field("skillTitle", &CharacterBaikeView::skillTitle)
        .Field("specialSkillIcon", &CharacterBaikeView::specialSkillIcon)
        .Field("skill1Icon", &CharacterBaikeView::skill1Icon)
        .Field("skill2Icon", &CharacterBaikeView::skill2Icon)
        .Field("skillDisc", &CharacterBaikeView::skillDisc)
        .Field("okBtn", &CharacterBaikeView::okBtn);
    // The pages are reachable in two ways: as the items of pageItemList and as five separately
    // named buttons. A change in the number of pages touches both.
    registry.Register<EnemyBaikeView, BaseView>("EnemyBaikeView")
        .Field("enemyBaikeItemList", &EnemyBaikeView::enemyBaikeItemList)
        .Field("pageItemList", &EnemyBaikeView::pageItemList)
        .Field("zurenText", &EnemyBaikeView::zurenText)
        .Field("okBtn", &EnemyBaikeView::okBtn)
        .Field("lastPageBtn", &EnemyBaikeView::lastPageBtn)
        .Field("nextPageBtn", &EnemyBaikeView::nextPageBtn)
        .Field("page1Btn", &EnemyBaikeView::page1Btn)
        .Field("page2Btn", &EnemyBaikeView::page2Btn)
        .Field("page3Btn", &EnemyBaikeView::page3Btn)
        .Field("page4Btn", &EnemyBaikeView::page4Btn)
        .Field("page5Btn", &EnemyBaikeView::page5Btn)
        .Field("icon", &EnemyBaikeView::icon)
        .Field("nameText", &EnemyBaikeView::nameText)
        .Field("discText", &EnemyBaikeView::discText);
    // The stars are bound as one list, while each of the three skills has its own image and button
    // pair, so another skill would need two more fields here.
    registry.Register<CharacterItem>("CharacterItem")
        .Field("name", &CharacterItem::name)
        .Field("icon", &CharacterItem::icon)
        .Field("starList", &CharacterItem::starList)
        .Field("specialSkillImage", &CharacterItem::specialSkillImage)
        .Field("skill1Image", &CharacterItem::skill1Image)
        .Field("skill2Image", &CharacterItem::skill2Image)
        .Field("specialSkillBtn", &CharacterItem::specialSkillBtn)
        .Field("skill1Btn", &CharacterItem::skill1Btn)
        .Field("skill2Btn", &CharacterItem::skill2Btn)
        .Field("upgradeBtn", &CharacterItem::upgradeBtn)
        .Field("duigouBtn", &CharacterItem::duigouBtn)
        .Field("lockImage", &CharacterItem::lockImage)
        .Field("number", &CharacterItem::number)
        .Field("skillDiscription", &CharacterItem::skillDiscription);
    // The name skillDiscription is registered here and in CharacterItem, each time for that
    // class's own member. The spelling is part of the registered name and must stay the same in
    // both the string and the data.
    registry.Register<CharacterView, BaseView>("CharacterView")
        .Field("cItem", &CharacterView::cItem)
        .Field("containerBtn", &CharacterView::containerBtn)
        .Field("skillDiscription", &CharacterView::skillDiscription)
        .Field("xinghunText", &CharacterView::xinghunText)
        .Field("okBtn", &CharacterView::okBtn);
}
