#include "ui/screens/meta/baikeContracts.h"

#include <algorithm>
#include <map>

#include "data/CharacterInfoConfig.h"
#include "data/EnemyLevelPropertyConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/HButton.h"
#include "ui/screens/meta/BaikeView.h"
#include "ui/screens/meta/CharacterBaikeItem.h"
#include "ui/screens/meta/CharacterBaikeView.h"
#include "ui/screens/meta/CharacterItem.h"
#include "ui/screens/meta/CharacterView.h"
#include "ui/screens/meta/EnemyBaikeItem.h"
#include "ui/screens/meta/EnemyBaikePageItem.h"
#include "ui/screens/meta/EnemyBaikeView.h"

namespace baikecontracts {

namespace {

std::optional<RowCounts> &Override() {
    static std::optional<RowCounts> counts;
    return counts;
}

struct Part {
    const char *field;
    bool set;
};

void Require(std::initializer_list<Part> parts, const std::string &prefix, std::vector<std::string> &out) {
    for (const Part &p : parts)
        if (!p.set)
            out.push_back("field " + prefix + p.field + " is not set");
}

template <class H> void RequireList(const std::vector<H> &list, const char *field, std::vector<std::string> &out) {
    for (size_t i = 0; i < list.size(); ++i)
        if (!list[i].Get())
            out.push_back(std::string("field ") + field + "[" + std::to_string(i) + "] is not set");
}

// Each skill icon is pressed through its own button.
void RequireButton(const engine::Image *image, const char *field, std::vector<std::string> &out) {
    if (image && !image->gameObject()->GetComponent<HButton>())
        out.push_back(std::string("field ") + field + " has no HButton");
}

void CheckSlot(const BaikeSlot &slot, const std::string &prefix, std::vector<std::string> &out) {
    Require({{"icon", slot.icon.Get() != nullptr},
             {"selectbg", slot.selectbg.Get() != nullptr},
             {"lockbg", slot.lockbg.Get() != nullptr}},
            prefix, out);
    if (!slot.btn.Get() && !slot.gameObject()->GetComponent<HButton>())
        out.push_back("field " + prefix + "btn is not set and the slot has no HButton");
}

void CheckCharacters(const CharacterBaikeView &view, std::vector<std::string> &out) {
    Require({{"zurenText", view.zurenText.Get() != nullptr},
             {"icon", view.icon.Get() != nullptr},
             {"nameText", view.nameText.Get() != nullptr},
             {"discText", view.discText.Get() != nullptr},
             {"skillTitle", view.skillTitle.Get() != nullptr},
             {"specialSkillIcon", view.specialSkillIcon.Get() != nullptr},
             {"skill1Icon", view.skill1Icon.Get() != nullptr},
             {"skill2Icon", view.skill2Icon.Get() != nullptr},
             {"skillDisc", view.skillDisc.Get() != nullptr},
             {"okBtn", view.okBtn.Get() != nullptr}},
            "", out);
    RequireButton(view.specialSkillIcon.Get(), "specialSkillIcon", out);
    RequireButton(view.skill1Icon.Get(), "skill1Icon", out);
    RequireButton(view.skill2Icon.Get(), "skill2Icon", out);
    RequireList(view.characterBtnList, "characterBtnList", out);
    const int rows = Override() ? Override()->characters : LoadedRowCounts().characters;
    if (static_cast<int>(view.characterBtnList.size()) < rows)
        out.push_back("field characterBtnList has " + std::to_string(view.characterBtnList.size()) + " slots for " +
                      std::to_string(rows) + " character rows");
    for (size_t i = 0; i < view.characterBtnList.size(); ++i)
        if (const CharacterBaikeItem *slot = view.characterBtnList[i].Get())
            CheckSlot(*slot, "characterBtnList[" + std::to_string(i) + "].", out);
}

void CheckEnemies(const EnemyBaikeView &view, std::vector<std::string> &out) {
    Require({{"zurenText", view.zurenText.Get() != nullptr},
             {"okBtn", view.okBtn.Get() != nullptr},
             {"lastPageBtn", view.lastPageBtn.Get() != nullptr},
             {"nextPageBtn", view.nextPageBtn.Get() != nullptr},
             {"icon", view.icon.Get() != nullptr},
             {"nameText", view.nameText.Get() != nullptr},
             {"discText", view.discText.Get() != nullptr}},
            "", out);
    for (const auto &[name, button] :
         {std::pair{"lastPageBtn", view.lastPageBtn.Get()}, std::pair{"nextPageBtn", view.nextPageBtn.Get()}})
        if (button && button->transform()->childCount() < 2)
            out.push_back(std::string("field ") + name + " has no second child (its unavailable mark)");
    RequireList(view.enemyBaikeItemList, "enemyBaikeItemList", out);
    const int largest = Override() ? Override()->largestPage : LoadedRowCounts().largestPage;
    if (static_cast<int>(view.enemyBaikeItemList.size()) < largest)
        out.push_back("field enemyBaikeItemList has " + std::to_string(view.enemyBaikeItemList.size()) +
                      " slots for a page of " + std::to_string(largest) + " enemies");
    for (size_t i = 0; i < view.enemyBaikeItemList.size(); ++i)
        if (const EnemyBaikeItem *slot = view.enemyBaikeItemList[i].Get())
            CheckSlot(*slot, "enemyBaikeItemList[" + std::to_string(i) + "].", out);
    if (view.pageItemList.size() != EnemyBaikeView::kPages)
        out.push_back("field pageItemList has " + std::to_string(view.pageItemList.size()) + " tabs, not 5");
    for (size_t i = 0; i < view.pageItemList.size(); ++i) {
        const EnemyBaikePageItem *tab = view.pageItemList[i].Get();
        const std::string where = "pageItemList[" + std::to_string(i) + "]";
        if (!tab) {
            out.push_back("field " + where + " is not set");
            continue;
        }
        if (tab->pageNumber != static_cast<int>(i) + 1)
            out.push_back("field " + where + ".pageNumber is " + std::to_string(tab->pageNumber) + ", not " +
                          std::to_string(i + 1));
        Require({{"pageBtn", tab->pageBtn.Get() != nullptr}, {"selectImage", tab->selectImage.Get() != nullptr}},
                where + ".", out);
    }
}

void CheckCharacterList(const CharacterView &view, std::vector<std::string> &out) {
    Require({{"cItem", view.cItem.Get() != nullptr},
             {"containerBtn", view.containerBtn.Get() != nullptr},
             {"skillDiscription", view.skillDiscription.Get() != nullptr},
             {"xinghunText", view.xinghunText.Get() != nullptr},
             {"okBtn", view.okBtn.Get() != nullptr}},
            "", out);
    const engine::Transform *source = view.cItem.Get();
    const CharacterItem *card = source ? source->gameObject()->GetComponentInChildren<CharacterItem>(true) : nullptr;
    if (source && !card) {
        out.push_back("field cItem has no CharacterItem");
        return;
    }
    if (!card)
        return;
    Require({{"name", card->name.Get() != nullptr},
             {"icon", card->icon.Get() != nullptr},
             {"upgradeBtn", card->upgradeBtn.Get() != nullptr},
             {"duigouBtn", card->duigouBtn.Get() != nullptr},
             {"lockImage", card->lockImage.Get() != nullptr},
             {"number", card->number.Get() != nullptr},
             {"skillDiscription", card->skillDiscription.Get() != nullptr},
             {"specialSkillBtn", card->specialSkillBtn.Get() != nullptr},
             {"skill1Btn", card->skill1Btn.Get() != nullptr},
             {"skill2Btn", card->skill2Btn.Get() != nullptr}},
            "cItem.", out);
    for (size_t k = 0; k < card->starList.size(); ++k) {
        const engine::Image *star = card->starList[k].Get();
        if (!star || star->transform()->childCount() == 0)
            out.push_back("field cItem.starList[" + std::to_string(k) + "] is not set or has no first child");
    }
    // The skill press fills these beside the description text.
    if (const engine::Text *disc = card->skillDiscription.Get()) {
        const engine::Transform *parent = disc->transform()->parent();
        for (const char *name : {"skillName", "cdName", "cd"})
            if (!parent || !parent->Find(name))
                out.push_back(std::string("child cItem.skillDiscription/../") + name + " is missing");
    }
}

} // namespace

RowCounts LoadedRowCounts() {
    RowCounts counts;
    counts.characters = static_cast<int>(CharacterInfoConfig::characterInfoMap.size());
    for (const auto &[scene, rows] : EnemyLevelPropertyConfig::sceneMap)
        counts.largestPage =
            std::max(counts.largestPage, static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const auto &row) {
                         return row && !row->icon.empty();
                     })));
    return counts;
}

void SetRowCounts(std::optional<RowCounts> counts) {
    Override() = counts;
}

bool Has(std::string_view viewName) {
    return viewName == BaikeView::kViewName || viewName == CharacterBaikeView::kViewName ||
           viewName == EnemyBaikeView::kViewName || viewName == CharacterView::kViewName;
}

bool Check(std::string_view viewName, const engine::GameObject *root, std::vector<std::string> &out) {
    if (!Has(viewName))
        return false;
    if (viewName == BaikeView::kViewName) {
        if (const auto *view = root->GetComponent<BaikeView>())
            Require({{"characterBtn", view->characterBtn.Get() != nullptr},
                     {"enemyBtn", view->enemyBtn.Get() != nullptr},
                     {"okBtn", view->okBtn.Get() != nullptr},
                     {"tipBtn", view->tipBtn.Get() != nullptr}},
                    "", out);
        else
            out.push_back("the root has no BaikeView");
    } else if (viewName == CharacterBaikeView::kViewName) {
        if (const auto *view = root->GetComponent<CharacterBaikeView>())
            CheckCharacters(*view, out);
        else
            out.push_back("the root has no CharacterBaikeView");
    } else if (viewName == CharacterView::kViewName) {
        if (const auto *view = root->GetComponent<CharacterView>())
            CheckCharacterList(*view, out);
        else
            out.push_back("the root has no CharacterView");
    } else if (const auto *view = root->GetComponent<EnemyBaikeView>()) {
        CheckEnemies(*view, out);
    } else {
        out.push_back("the root has no EnemyBaikeView");
    }
    return true;
}

} // namespace baikecontracts
