#include "ui/screens/viewContracts.h"

#include <functional>
#include <set>
#include <string>

#include <array>

#include "effects/BlinkCom.h"
#include "effects/RandomMoveCom.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/HButton.h"
#include "ui/screens/flow/EnterView.h"
#include "ui/screens/flow/GameView.h"
#include "ui/screens/flow/LevelContainer.h"
#include "ui/screens/flow/LevelItem.h"

namespace viewcontracts {

namespace {

template <class V> struct Row {
    const char *field;
    std::function<bool(const V &)> isSet;
};

#define QUILLON_FIELD(V, f)                                                                                            \
    Row<V> {                                                                                                           \
#f, [](const V &v) { return v.f.Get() != nullptr; }                                                            \
    }

const std::vector<Row<EnterView>> &EnterRows() {
    static const std::vector<Row<EnterView>> rows = {QUILLON_FIELD(EnterView, pos1),
                                                     QUILLON_FIELD(EnterView, pos2),
                                                     QUILLON_FIELD(EnterView, pos3),
                                                     QUILLON_FIELD(EnterView, pos4),
                                                     QUILLON_FIELD(EnterView, bgRectTransform),
                                                     QUILLON_FIELD(EnterView, okBtn),
                                                     QUILLON_FIELD(EnterView, icon),
                                                     QUILLON_FIELD(EnterView, startBtn),
                                                     QUILLON_FIELD(EnterView, sky1),
                                                     QUILLON_FIELD(EnterView, donghua),
                                                     QUILLON_FIELD(EnterView, chineseImage),
                                                     QUILLON_FIELD(EnterView, englishImage),
                                                     QUILLON_FIELD(EnterView, fanwenImage),
                                                     QUILLON_FIELD(EnterView, japaneseImage),
                                                     QUILLON_FIELD(EnterView, germanyImage),
                                                     QUILLON_FIELD(EnterView, koreaImage),
                                                     QUILLON_FIELD(EnterView, russianImage),
                                                     QUILLON_FIELD(EnterView, portugueseImage),
                                                     QUILLON_FIELD(EnterView, franceImage),
                                                     QUILLON_FIELD(EnterView, spanishImage)};
    return rows;
}

const std::vector<Row<GameView>> &GameRows() {
    static const std::vector<Row<GameView>> rows = {QUILLON_FIELD(GameView, chapter1Btn),
                                                    QUILLON_FIELD(GameView, chapter2Btn),
                                                    QUILLON_FIELD(GameView, chapter3Btn),
                                                    QUILLON_FIELD(GameView, chapter4Btn),
                                                    QUILLON_FIELD(GameView, chapter5Btn),
                                                    QUILLON_FIELD(GameView, levelContainer1),
                                                    QUILLON_FIELD(GameView, firstTipCom),
                                                    QUILLON_FIELD(GameView, characterBtn),
                                                    QUILLON_FIELD(GameView, talentBtn),
                                                    QUILLON_FIELD(GameView, shopBtn),
                                                    QUILLON_FIELD(GameView, taskBtn),
                                                    QUILLON_FIELD(GameView, settingBtn),
                                                    QUILLON_FIELD(GameView, baikeBtn),
                                                    QUILLON_FIELD(GameView, jinbiBtn),
                                                    QUILLON_FIELD(GameView, zuanshiBtn),
                                                    QUILLON_FIELD(GameView, xinghunText),
                                                    QUILLON_FIELD(GameView, monengText),
                                                    QUILLON_FIELD(GameView, videoBtn),
                                                    QUILLON_FIELD(GameView, videoAnimator),
                                                    QUILLON_FIELD(GameView, newTeachText),
                                                    QUILLON_FIELD(GameView, fengText),
                                                    QUILLON_FIELD(GameView, huoText),
                                                    QUILLON_FIELD(GameView, bingText),
                                                    QUILLON_FIELD(GameView, tuText),
                                                    QUILLON_FIELD(GameView, comingsoonText),
                                                    QUILLON_FIELD(GameView, jiangliBG),
                                                    QUILLON_FIELD(GameView, zuanshiJiangliText),
                                                    QUILLON_FIELD(GameView, jinbiJiangliText)};
    return rows;
}

const std::vector<Row<LevelContainer>> &PanelRows() {
    static const std::vector<Row<LevelContainer>> rows = {
        QUILLON_FIELD(LevelContainer, tipCom),           QUILLON_FIELD(LevelContainer, levelItem1),
        QUILLON_FIELD(LevelContainer, levelItem2),       QUILLON_FIELD(LevelContainer, levelItem3),
        QUILLON_FIELD(LevelContainer, levelItem4),       QUILLON_FIELD(LevelContainer, levelItem5),
        QUILLON_FIELD(LevelContainer, levelItem6),       QUILLON_FIELD(LevelContainer, levelItem7),
        QUILLON_FIELD(LevelContainer, levelItem8),       QUILLON_FIELD(LevelContainer, levelItem9),
        QUILLON_FIELD(LevelContainer, levelItem10),      QUILLON_FIELD(LevelContainer, levelItem11),
        QUILLON_FIELD(LevelContainer, levelItem12),      QUILLON_FIELD(LevelContainer, normalBtn),
        QUILLON_FIELD(LevelContainer, middleBtn),        QUILLON_FIELD(LevelContainer, hardBtn),
        QUILLON_FIELD(LevelContainer, hard2Btn),         QUILLON_FIELD(LevelContainer, hard3Btn),
        QUILLON_FIELD(LevelContainer, normalChoseImage), QUILLON_FIELD(LevelContainer, middleChoseImage),
        QUILLON_FIELD(LevelContainer, hardChoseImage),   QUILLON_FIELD(LevelContainer, hard2ChoseImage),
        QUILLON_FIELD(LevelContainer, hard3ChoseImage),  QUILLON_FIELD(LevelContainer, normalLockImage),
        QUILLON_FIELD(LevelContainer, middleLockImage),  QUILLON_FIELD(LevelContainer, hardLockImage),
        QUILLON_FIELD(LevelContainer, hard2LockImage),   QUILLON_FIELD(LevelContainer, hard3LockImage),
        QUILLON_FIELD(LevelContainer, newTeachText)};
    return rows;
}

const std::vector<Row<LevelItem>> &ItemRows() {
    static const std::vector<Row<LevelItem>> rows = {
        QUILLON_FIELD(LevelItem, star1), QUILLON_FIELD(LevelItem, star2), QUILLON_FIELD(LevelItem, star3),
        QUILLON_FIELD(LevelItem, passImage), QUILLON_FIELD(LevelItem, btn)};
    return rows;
}

#undef QUILLON_FIELD

template <class V>
void CheckRows(const V *view, const std::vector<Row<V>> &rows, const std::string &prefix,
               std::vector<std::string> &out) {
    for (const Row<V> &row : rows)
        if (!row.isSet(*view))
            out.push_back("field " + prefix + row.field + " is not set");
}

// A named child below a set part, looked up by name at run time.
void CheckChild(const engine::Component *part, const char *path, const std::string &where,
                std::vector<std::string> &out) {
    if (part && !part->transform()->Find(path))
        out.push_back("child " + where + "/" + path + " is missing");
}

void CheckPanel(const LevelContainer &panel, std::vector<std::string> &out) {
    CheckRows(&panel, PanelRows(), "levelContainer1.", out);
    if (!panel.GetComponent<HButton>())
        out.push_back("field levelContainer1.backBtn: the panel's object has no HButton");
    CheckChild(&panel, "Board/Name", "levelContainer1", out);
    std::array<LevelItem *, LevelContainer::kItems> items = panel.Items();
    for (size_t i = 0; i < items.size(); ++i) {
        const LevelItem *item = items[i];
        if (!item)
            continue;
        std::string prefix = "levelContainer1.levelItem" + std::to_string(i + 1) + ".";
        CheckRows(item, ItemRows(), prefix, out);
        engine::Transform *first = item->transform()->childCount() > 0 ? item->transform()->GetChild(0) : nullptr;
        if (!first || !first->gameObject()->GetComponent<engine::Image>())
            out.push_back("field " + prefix + "_image: the item's first child has no Image");
    }
}

} // namespace

bool HasContract(std::string_view viewName) {
    return viewName == EnterView::kViewName || viewName == GameView::kViewName;
}

std::vector<std::string> Check(std::string_view viewName, engine::GameObject *root) {
    std::vector<std::string> out;
    if (!root)
        return out;
    if (viewName == EnterView::kViewName) {
        if (const auto *view = root->GetComponent<EnterView>())
            CheckRows(view, EnterRows(), "", out);
        else
            out.push_back("the root has no EnterView");
    } else if (viewName == GameView::kViewName) {
        const auto *view = root->GetComponent<GameView>();
        if (!view) {
            out.push_back("the root has no GameView");
            return out;
        }
        CheckRows(view, GameRows(), "", out);
        CheckChild(view->videoBtn.Get(), "CDImage", "videoBtn", out);
        CheckChild(view->videoBtn.Get(), "cdText", "videoBtn", out);
        for (int n = 1; n <= 5; ++n) {
            const HButton *chapter = (n == 1   ? view->chapter1Btn
                                      : n == 2 ? view->chapter2Btn
                                      : n == 3 ? view->chapter3Btn
                                      : n == 4 ? view->chapter4Btn
                                               : view->chapter5Btn)
                                         .Get();
            if (chapter && !chapter->gameObject()->GetComponentInChildren<RandomMoveCom>(true))
                out.push_back("field chapter" + std::to_string(n) + "Btn has no RandomMoveCom below it");
        }
        if (const LevelContainer *panel = view->levelContainer1.Get())
            CheckPanel(*panel, out);
    }
    return out;
}

void LogOnce(std::string_view viewName, engine::GameObject *root) {
    static std::set<std::string, std::less<>> logged;
    if (logged.count(viewName))
        return;
    logged.emplace(viewName);
    for (const std::string &miss : Check(viewName, root))
        engine::Log::Warning(std::string(viewName) + ": " + miss + "; that part is skipped");
}

} // namespace viewcontracts
