/*
 * Checks that the template objects of four views carry the parts their screens need, and appends
 * what is missing to the caller's list. Check picks one checker by view name, and that checker
 * goes through the view's own fields first and then its slots, tabs or card. Slot lists are also
 * measured against row counts, which come from the loaded config tables unless SetRowCounts has
 * stored an override in the static behind Override(). An override therefore has to be set before
 * Check runs. The checks only read the view, and most go on after a miss, so one pass can report
 * several.
 */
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
#include "ui/screens/contractChecks.h"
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

// The static sits inside the function, so it is built on first use and does not depend on the
// order in which source files are initialised. An empty optional means that the loaded tables are
// counted.
std::optional<RowCounts> &Override() {
    static std::optional<RowCounts> counts;
    return counts;
}

// Each skill icon is pressed through its own button.
void RequireButton(const engine::Image *image, const char *field, std::vector<std::string> &out) {
    // A null image is passed over here because the caller has already handed the same field to
    // Require; only an icon that is set but has no button adds a message.
    if (image && !image->gameObject()->GetComponent<HButton>())
        out.push_back(std::string("field ") + field + " has no HButton");
}

// Covers what character and enemy slots have in common through their base. The prefix, such as
// "characterBtnList[3].", goes in front of the field name so that a message tells which slot is
// meant.
void CheckSlot(const BaikeSlot &slot, const std::string &prefix, std::vector<std::string> &out) {
    contractchecks::Require({QUILLON_FIELD(slot, icon), QUILLON_FIELD(slot, selectbg), QUILLON_FIELD(slot, lockbg)},
                            out, prefix);
    // An unset btn is allowed as long as the slot's own object has an HButton, since
    // BaikeSlot::Button falls back to that one. Only a slot with neither is a miss.
    if (!slot.btn.Get() && !slot.gameObject()->GetComponent<HButton>())
        out.push_back("field " + prefix + "btn is not set and the slot has no HButton");
}

void CheckCharacters(const CharacterBaikeView &view, std::vector<std::string> &out) {
    contractchecks::Require({QUILLON_FIELD(view, zurenText), QUILLON_FIELD(view, icon), QUILLON_FIELD(view, nameText),
                             QUILLON_FIELD(view, discText), QUILLON_FIELD(view, skillTitle),
                             QUILLON_FIELD(view, specialSkillIcon), QUILLON_FIELD(view, skill1Icon),
                             QUILLON_FIELD(view, skill2Icon), QUILLON_FIELD(view, skillDisc),
                             QUILLON_FIELD(view, okBtn)},
                            out);
    RequireButton(view.specialSkillIcon.Get(), "specialSkillIcon", out);
    RequireButton(view.skill1Icon.Get(), "skill1Icon", out);
    RequireButton(view.skill2Icon.Get(), "skill2Icon", out);
    contractchecks::RequireList(view.characterBtnList, "characterBtnList", 0, out);
    // Without an override the tables are counted anew on each call, so the check follows what is
    // loaded at that moment.
    const int rows = Override() ? Override()->characters : LoadedRowCounts().characters;
    // Spare slots are accepted and only a shortage is reported: 8 slots for 10 rows add a message,
    // 12 slots for 10 rows do not.
    if (static_cast<int>(view.characterBtnList.size()) < rows)
        out.push_back("field characterBtnList has " + std::to_string(view.characterBtnList.size()) + " slots for " +
                      std::to_string(rows) + " character rows");
    // An entry with an empty handle has nothing to look into and is skipped here, though it still
    // counts towards the size compared above.
    for (size_t i = 0; i < view.characterBtnList.size(); ++i)
        if (const CharacterBaikeItem *slot = view.characterBtnList[i].Get())
            CheckSlot(*slot, "characterBtnList[" + std::to_string(i) + "].", out);
}

void CheckEnemies(const EnemyBaikeView &view, std::vector<std::string> &out) {
    contractchecks::Require({QUILLON_FIELD(view, zurenText), QUILLON_FIELD(view, okBtn),
                             QUILLON_FIELD(view, lastPageBtn), QUILLON_FIELD(view, nextPageBtn),
                             QUILLON_FIELD(view, icon), QUILLON_FIELD(view, nameText), QUILLON_FIELD(view, discText)},
                            out);
    // The unavailable mark is the child at index 1, so each page button needs at least two
    // children. A button that is not set is left to the Require call above.
    for (const auto &[name, button] :
         {std::pair{"lastPageBtn", view.lastPageBtn.Get()}, std::pair{"nextPageBtn", view.nextPageBtn.Get()}})
        if (button && button->transform()->childCount() < 2)
            out.push_back(std::string("field ") + name + " has no second child (its unavailable mark)");
    contractchecks::RequireList(view.enemyBaikeItemList, "enemyBaikeItemList", 0, out);
    // A list long enough for the largest page is long enough for the smaller ones too, so one
    // comparison covers all scene types.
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
        // The checks below dereference the tab, so an empty entry is reported and left at once.
        if (!tab) {
            out.push_back("field " + where + " is not set");
            continue;
        }
        // Page numbers start at 1 and follow the list order: the tab at index 0 must carry 1, the
        // one at index 3 must carry 4.
        if (tab->pageNumber != static_cast<int>(i) + 1)
            out.push_back("field " + where + ".pageNumber is " + std::to_string(tab->pageNumber) + ", not " +
                          std::to_string(i + 1));
        contractchecks::Require({QUILLON_FIELD(*tab, pageBtn), QUILLON_FIELD(*tab, selectImage)}, out, where + ".");
    }
}

void CheckCharacterList(const CharacterView &view, std::vector<std::string> &out) {
    contractchecks::Require({QUILLON_FIELD(view, cItem), QUILLON_FIELD(view, containerBtn),
                             QUILLON_FIELD(view, skillDiscription), QUILLON_FIELD(view, xinghunText),
                             QUILLON_FIELD(view, okBtn)},
                            out);
    const engine::Transform *source = view.cItem.Get();
    const CharacterItem *card = source ? source->gameObject()->GetComponentInChildren<CharacterItem>(true) : nullptr;
    // A cItem that is set but yields no card is a miss of its own. When cItem itself is unset,
    // Require has already been given it, so the second test below leaves without another message.
    if (source && !card) {
        out.push_back("field cItem has no CharacterItem");
        return;
    }
    if (!card)
        return;
    contractchecks::Require({QUILLON_FIELD(*card, name), QUILLON_FIELD(*card, icon), QUILLON_FIELD(*card, upgradeBtn),
                             QUILLON_FIELD(*card, duigouBtn), QUILLON_FIELD(*card, lockImage),
                             QUILLON_FIELD(*card, number), QUILLON_FIELD(*card, skillDiscription),
                             QUILLON_FIELD(*card, specialSkillBtn), QUILLON_FIELD(*card, skill1Btn),
                             QUILLON_FIELD(*card, skill2Btn)},
                            out, "cItem.");
    // The null test comes first so that an unset star is never asked for its children. An empty
    // starList adds nothing.
    for (size_t k = 0; k < card->starList.size(); ++k) {
        const engine::Image *star = card->starList[k].Get();
        if (!star || star->transform()->childCount() == 0)
            out.push_back("field cItem.starList[" + std::to_string(k) + "] is not set or has no first child");
    }
    // The skill press fills these beside the description text.
    if (const engine::Text *disc = card->skillDiscription.Get()) {
        // The three texts are looked up by name through the parent of the description. If the
        // description has no parent, all three are reported as missing.
        const engine::Transform *parent = disc->transform()->parent();
        for (const char *name : {"skillName", "cdName", "cd"})
            if (!parent || !parent->Find(name))
                out.push_back(std::string("child cItem.skillDiscription/../") + name + " is missing");
    }
}

} // namespace

// Both counts start at 0 and stay there while the tables are empty, in which case no slot list is
// too short.
RowCounts LoadedRowCounts() {
    RowCounts counts;
    counts.characters = static_cast<int>(CharacterInfoConfig::characterInfoMap.size());
    for (const auto &[scene, rows] : EnemyLevelPropertyConfig::sceneMap)
        counts.largestPage =
            std::max(counts.largestPage, static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const auto &row) {
                         // Null rows and rows without an icon take no slot. Scenes with 12, 9 and
                         // 15 rows that have icons give a largestPage of 15, however many other
                         // rows they hold.
                         return row && !row->icon.empty();
                     })));
    return counts;
}

// The value stays in force for later checks until this is called again; passing an empty optional
// goes back to the loaded tables.
void SetRowCounts(std::optional<RowCounts> counts) {
    Override() = counts;
}

bool Has(std::string_view viewName) {
    return viewName == BaikeView::kViewName || viewName == CharacterBaikeView::kViewName ||
           viewName == EnemyBaikeView::kViewName || viewName == CharacterView::kViewName;
}

// The result only says whether the view has a contract here; a view with misses still returns
// true, and the misses show in out alone. For a known name root is dereferenced without a test, so
// it must not be null.
bool Check(std::string_view viewName, const engine::GameObject *root, std::vector<std::string> &out) {
    if (!Has(viewName))
        return false;
    // Has has already limited the name to four, so the last branches take whatever is left as
    // EnemyBaikeView. A name added to Has needs its own branch here, or it would be checked as the
    // enemy view.
    if (viewName == BaikeView::kViewName) {
        if (const auto *view = root->GetComponent<BaikeView>())
            contractchecks::Require({QUILLON_FIELD(*view, characterBtn), QUILLON_FIELD(*view, enemyBtn),
                                     QUILLON_FIELD(*view, okBtn), QUILLON_FIELD(*view, tipBtn)},
                                    out);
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
