/*
 * Tests the templates of the talent and task screens: required references, list sizes, talent
 * types, prices and the few objects the code finds by position or name. Check selects CheckTalents
 * or CheckTasks by view name and runs it through contractchecks::CheckView, with messages appended
 * to the caller's list. CheckTalents passes each entry of talentList to CheckItem, along with one
 * set of talent types that lives for that single check, so a repeated type is noticed across
 * items.
 */
#include "ui/screens/meta/talentTaskContracts.h"

#include <set>

#include "battle/talent/TalentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/framework/HButton.h"
#include "ui/screens/contractChecks.h"
#include "ui/screens/meta/TalentItem.h"
#include "ui/screens/meta/TalentView.h"
#include "ui/screens/meta/TaskItem.h"
#include "ui/screens/meta/TaskView.h"

namespace talenttaskcontracts {

namespace {

// The exact number of entries upgradeMonengList must have; fewer and more are both reported.
constexpr size_t kPrices = 4;
constexpr size_t kPictures = 4;

// The caller must pass the same seen set for all items of one view, as duplicates are found only
// against types inserted earlier.
void CheckItem(const TalentItem &item, const std::string &where, std::set<TalentType> &seen,
               std::vector<std::string> &out) {
    // An unknown type has no name to print, so the message falls back on its number.
    const int type = static_cast<int>(item.talentType);
    // An empty name marks a value outside the known talents. Such a value is not inserted into
    // seen, so two items with the same unknown type are both reported as no talent, not as listed
    // twice.
    if (TalentTypeName(item.talentType).empty())
        out.push_back(where + ".talentType " + std::to_string(type) + " is no talent");
    else if (!seen.insert(item.talentType).second)
        out.push_back(where + ".talentType " + std::string(TalentTypeName(item.talentType)) + " is listed twice");
    if (item.upgradeMonengList.size() != kPrices)
        out.push_back(where + ".upgradeMonengList has " + std::to_string(item.upgradeMonengList.size()) +
                      " prices, not " + std::to_string(kPrices));
    // Zero passes as a price; only negative values are reported, each with its index.
    for (size_t i = 0; i < item.upgradeMonengList.size(); ++i)
        if (item.upgradeMonengList[i] < 0)
            out.push_back(where + ".upgradeMonengList[" + std::to_string(i) + "] is below 0");
    contractchecks::Require({QUILLON_FIELD(item, lockImage)}, out, where + ".");
    contractchecks::RequireList(item.stars, where + ".stars", kPictures, out);
    // The call above asks for kPictures entries; this adds the upper limit, so a list of 5 is
    // reported as "has 5 entries, not 4".
    if (item.stars.size() > kPictures)
        out.push_back("field " + where + ".stars has " + std::to_string(item.stars.size()) + " entries, not " +
                      std::to_string(kPictures));
    // The unlock object is found by name below the item and not through a field, so renaming it in
    // the template breaks the link. The name is taken from TalentItem.
    if (!item.transform()->Find(TalentItem::kUnlockChild))
        out.push_back(where + " has no child " + TalentItem::kUnlockChild);
    if (!item.gameObject()->GetComponent<HButton>())
        out.push_back(where + " has no HButton");
}

void CheckTalents(const TalentView &view, std::vector<std::string> &out) {
    contractchecks::Require(
        {QUILLON_FIELD(view, okBtn), QUILLON_FIELD(view, nameText), QUILLON_FIELD(view, discriptionText),
         QUILLON_FIELD(view, zuanshiText), QUILLON_FIELD(view, tianfushiText), QUILLON_FIELD(view, upgradeText),
         QUILLON_FIELD(view, tianfuImage), QUILLON_FIELD(view, slider), QUILLON_FIELD(view, upgradeBtn),
         QUILLON_FIELD(view, tipTransform), QUILLON_FIELD(view, tipName), QUILLON_FIELD(view, tipContent),
         QUILLON_FIELD(view, tipOKBtn), QUILLON_FIELD(view, toShopBtn)},
        out);
    contractchecks::RequireList(view.tipZuanshiImageList, "tipZuanshiImageList", 1, out);
    contractchecks::RequireList(view.tipTianfushiImageList, "tipTianfushiImageList", 1, out);
    // The order of these tests matters: a null button ends the condition, and the child count is
    // tested before GetChild(0) is used. The unset button itself is reported by Require.
    if (const HButton *shop = view.toShopBtn.Get();
        shop && (shop->transform()->childCount() == 0 ||
                 !shop->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()))
        out.push_back("field toShopBtn has no first child with a Text (its label)");
    if (const engine::Text *stones = view.tianfushiText.Get(); stones && !stones->transform()->parent())
        out.push_back("field tianfushiText has no parent (its row)");
    // The list call below passes a count of 0, so emptiness gets its own test here.
    if (view.talentList.empty())
        out.push_back("field talentList is empty");
    contractchecks::RequireList(view.talentList, "talentList", 0, out);
    // Created anew for each check of a view, so types seen in one view do not count as repeated in
    // the next.
    std::set<TalentType> seen;
    // Null entries are skipped, as there is nothing to look into. The label holds index and object
    // name, so the third item, named Ice, appears as "talentList[2] (Ice)".
    for (size_t i = 0; i < view.talentList.size(); ++i)
        if (const TalentItem *item = view.talentList[i].Get())
            CheckItem(*item, "talentList[" + std::to_string(i) + "] (" + item->gameObject()->name() + ")", seen, out);
}

void CheckTasks(const TaskView &view, std::vector<std::string> &out) {
    contractchecks::Require({QUILLON_FIELD(view, okBtn), QUILLON_FIELD(view, monengText),
                             QUILLON_FIELD(view, xinghunText), QUILLON_FIELD(view, taskItem)},
                            out);
    // Without the row there is nothing more to check; the missing taskItem has been reported just
    // above.
    const TaskItem *row = view.taskItem.Get();
    if (!row)
        return;
    // The prefix marks these as fields of the row and not of the view, for example
    // "taskItem.icon".
    contractchecks::Require({QUILLON_FIELD(*row, nameText), QUILLON_FIELD(*row, contentText),
                             QUILLON_FIELD(*row, jiangliText), QUILLON_FIELD(*row, jinbiImage),
                             QUILLON_FIELD(*row, zuanshiImage), QUILLON_FIELD(*row, icon), QUILLON_FIELD(*row, btn),
                             QUILLON_FIELD(*row, unfinishBG), QUILLON_FIELD(*row, finishBG),
                             QUILLON_FIELD(*row, collectedBG), QUILLON_FIELD(*row, effect)},
                            out, "taskItem.");
    // The row's parent serves as the list for the rows, so a taskItem without one is reported even
    // when all its fields are set.
    if (!row->transform()->parent())
        out.push_back("field taskItem has no parent (the rows' list)");
}

} // namespace

bool Has(std::string_view viewName) {
    return viewName == TalentView::kViewName || viewName == TaskView::kViewName;
}

// Leaves out unchanged for a null root or an unlisted name. The names tested here must stay the
// same as those in Has.
void Check(std::string_view viewName, engine::GameObject *root, std::vector<std::string> &out) {
    if (!root)
        return;
    if (viewName == TalentView::kViewName)
        contractchecks::CheckView<TalentView>(root, CheckTalents, out);
    else if (viewName == TaskView::kViewName)
        contractchecks::CheckView<TaskView>(root, CheckTasks, out);
}

} // namespace talenttaskcontracts
