#include "ui/screens/viewContracts.h"

#include <functional>
#include <set>
#include <string>

#include <array>

#include "effects/BlinkCom.h"
#include "effects/JinbiCom.h"
#include "effects/RandomMoveCom.h"
#include "effects/TianfushiCom.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/HButton.h"
#include "ui/screens/battle/ArmsControlView.h"
#include "ui/screens/battle/JingshiView.h"
#include "ui/screens/flow/EnterView.h"
#include "ui/screens/flow/GameView.h"
#include "ui/screens/flow/LevelContainer.h"
#include "ui/screens/flow/LevelItem.h"
#include "ui/screens/flow/LoadingView.h"
#include "ui/screens/meta/resultContracts.h"
// The pause screen and the dormant panels.
#include "ui/screens/battle/EntityTipView.h"
#include "ui/screens/battle/PauseView.h"
#include "ui/screens/battle/SkillControlView.h"
#include "ui/screens/meta/baikeContracts.h"

// The shop, the settings and the language choice.
#include "ui/screens/meta/shopContracts.h"

// The talent and task screens.
#include "ui/screens/meta/talentTaskContracts.h"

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

const std::vector<Row<LoadingView>> &LoadingRows() {
    static const std::vector<Row<LoadingView>> rows = {QUILLON_FIELD(LoadingView, leftDoor),
                                                       QUILLON_FIELD(LoadingView, rightDoor),
                                                       QUILLON_FIELD(LoadingView, leftDoorTarget),
                                                       QUILLON_FIELD(LoadingView, rightDoorTarget),
                                                       QUILLON_FIELD(LoadingView, firstNewTeachTrans),
                                                       QUILLON_FIELD(LoadingView, secondNewTeachTrans),
                                                       QUILLON_FIELD(LoadingView, firstNextBtn),
                                                       QUILLON_FIELD(LoadingView, firstbackBtn),
                                                       QUILLON_FIELD(LoadingView, secondNextBtn),
                                                       QUILLON_FIELD(LoadingView, secondBackBtn),
                                                       QUILLON_FIELD(LoadingView, jiaoxueText),
                                                       QUILLON_FIELD(LoadingView, title1Text),
                                                       QUILLON_FIELD(LoadingView, zhujuecaozuoText),
                                                       QUILLON_FIELD(LoadingView, shifangjinengText),
                                                       QUILLON_FIELD(LoadingView, baoweishuijingText),
                                                       QUILLON_FIELD(LoadingView, guyongshouweiText),
                                                       QUILLON_FIELD(LoadingView, jiaoxue1Text),
                                                       QUILLON_FIELD(LoadingView, title2Text),
                                                       QUILLON_FIELD(LoadingView, qiehuanshouweiText),
                                                       QUILLON_FIELD(LoadingView, qiehuanyingxiongText),
                                                       QUILLON_FIELD(LoadingView, jihuoText),
                                                       QUILLON_FIELD(LoadingView, image),
                                                       QUILLON_FIELD(LoadingView, real)};
    return rows;
}

const std::vector<Row<ArmsControlView>> &ArmsRows() {
    static const std::vector<Row<ArmsControlView>> rows = {
        QUILLON_FIELD(ArmsControlView, newTeachBg), QUILLON_FIELD(ArmsControlView, zhujueNewTeachImage),
        QUILLON_FIELD(ArmsControlView, newTeachZhujueSkill), QUILLON_FIELD(ArmsControlView, cureTeachImage),
        QUILLON_FIELD(ArmsControlView, newTeachCure)};
    return rows;
}

const std::vector<Row<JingshiView>> &JingshiRows() {
    static const std::vector<Row<JingshiView>> rows = {
        QUILLON_FIELD(JingshiView, valueText),          QUILLON_FIELD(JingshiView, boValueText),
        QUILLON_FIELD(JingshiView, pauseBtn),           QUILLON_FIELD(JingshiView, nextSpawnBtn),
        QUILLON_FIELD(JingshiView, nextSpawnText),      QUILLON_FIELD(JingshiView, noadPosition),
        QUILLON_FIELD(JingshiView, dropObject),         QUILLON_FIELD(JingshiView, dropTianfushiObject),
        QUILLON_FIELD(JingshiView, dropXunzhangObject), QUILLON_FIELD(JingshiView, bossWarningObj)};
    return rows;
}

// The pause screen and the dormant panels.
const std::vector<Row<PauseView>> &PauseRows() {
    static const std::vector<Row<PauseView>> rows = {
        QUILLON_FIELD(PauseView, musicBtn), QUILLON_FIELD(PauseView, soundBtn), QUILLON_FIELD(PauseView, backBtn),
        QUILLON_FIELD(PauseView, replayBtn), QUILLON_FIELD(PauseView, continueBtn)};
    return rows;
}

const std::vector<Row<EntityTipView>> &EntityTipRows() {
    static const std::vector<Row<EntityTipView>> rows = {
        QUILLON_FIELD(EntityTipView, entityName), QUILLON_FIELD(EntityTipView, entityIcon),
        QUILLON_FIELD(EntityTipView, discTitle), QUILLON_FIELD(EntityTipView, disc),
        QUILLON_FIELD(EntityTipView, okBtn)};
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

void CheckArms(const ArmsControlView &view, std::vector<std::string> &out) {
    CheckRows(&view, ArmsRows(), "", out);
    if (view.btns.size() != ArmsControlView::kButtons)
        out.push_back("field btns has " + std::to_string(view.btns.size()) + " buttons, not 5");
    for (size_t i = 0; i < view.btns.size(); ++i) {
        const HButton *btn = view.btns[i].Get();
        const std::string where = "btns[" + std::to_string(i) + "]";
        if (!btn) {
            out.push_back("field " + where + " is not set");
            continue;
        }
        for (const char *child : {"btnImage", "CDImage", "Text", "Lock", "unlockeffect"})
            CheckChild(btn, child, where, out);
    }
    // The hero's button is pressed through its skull and prompt while its own image ignores presses.
    if (view.btns.size() > ArmsControlView::kHeroButton)
        if (const HButton *hero = view.btns[ArmsControlView::kHeroButton].Get())
            for (const char *child : {"kulou", "Relive"}) {
                engine::Transform *part = hero->transform()->Find(child);
                const auto *image = part ? part->gameObject()->GetComponent<engine::Image>() : nullptr;
                if (!part)
                    out.push_back(std::string("child btns[4]/") + child + " is missing");
                else if (!image || !image->raycastTarget)
                    out.push_back(std::string("child btns[4]/") + child + " is no raycast target");
            }
}

void CheckJingshi(const JingshiView &view, std::vector<std::string> &out) {
    CheckRows(&view, JingshiRows(), "", out);
    if (const engine::GameObject *drop = view.dropObject.Get()) {
        if (!drop->GetComponent<JinbiCom>())
            out.push_back("field dropObject has no JinbiCom");
        const engine::Transform *first = drop->transform()->childCount() > 0 ? drop->transform()->GetChild(0) : nullptr;
        if (!first)
            out.push_back("field dropObject has no first child");
        else
            for (const char *child : {"jinbi", "zuanshi", "Textjinbi", "TextZuanshi"})
                if (!first->Find(child))
                    out.push_back(std::string("child dropObject/") + first->gameObject()->name() + "/" + child +
                                  " is missing");
        // Drops are placed from the layer's centre.
        const auto *layer = drop->transform()->parent()
                                ? dynamic_cast<const engine::RectTransform *>(drop->transform()->parent())
                                : nullptr;
        if (layer &&
            (layer->anchorMin != engine::Vector2{0.5f, 0.5f} || layer->anchorMax != engine::Vector2{0.5f, 0.5f}))
            out.push_back("field dropObject: its layer is not centre-anchored");
    }
    for (const auto &[name, icon] : {std::pair{"dropTianfushiObject", view.dropTianfushiObject.Get()},
                                     std::pair{"dropXunzhangObject", view.dropXunzhangObject.Get()}})
        if (icon && !icon->GetComponent<TianfushiCom>())
            out.push_back(std::string("field ") + name + " has no TianfushiCom");
}

// The pause screen and the dormant panels.
void CheckPause(const PauseView &view, std::vector<std::string> &out) {
    CheckRows(&view, PauseRows(), "", out);
    for (const auto &[name, btn] :
         {std::pair{"musicBtn", view.musicBtn.Get()}, std::pair{"soundBtn", view.soundBtn.Get()}})
        if (btn && !PauseView::Marker(btn))
            out.push_back(std::string("field ") + name + " has no first child (its mute marker)");
}

void CheckSkillControl(const SkillControlView &view, std::vector<std::string> &out) {
    engine::Transform *holder = view.transform()->Find("SpectialSkill");
    if (!holder)
        out.push_back("child SpectialSkill is missing");
    if (!view.transform()->Find("RecoveryArticleNumText"))
        out.push_back("child RecoveryArticleNumText is missing");
    if (!holder)
        return;
    const std::vector<HButton *> buttons = holder->gameObject()->GetComponentsInChildren<HButton>(true);
    if (buttons.empty())
        out.push_back("child SpectialSkill has no button");
    for (const HButton *btn : buttons)
        for (const char *child : {"CDImage", "Text"})
            CheckChild(btn, child, "SpectialSkill/" + btn->gameObject()->name(), out);
}

} // namespace

bool HasContract(std::string_view viewName) {
    // The result screens and the reward popups.
    if (resultcontracts::Has(viewName))
        return true;
    // The encyclopedia and the character list.
    if (baikecontracts::Has(viewName))
        return true;
    // The shop, the settings and the language choice.
    if (shopcontracts::Has(viewName))
        return true;
    // The talent and task screens.
    if (talenttaskcontracts::Has(viewName))
        return true;
    return viewName == EnterView::kViewName || viewName == GameView::kViewName || viewName == LoadingView::kViewName ||
           viewName == ArmsControlView::kViewName || viewName == JingshiView::kViewName ||
           // The pause screen and the dormant panels.
           viewName == PauseView::kViewName || viewName == SkillControlView::kViewName ||
           viewName == EntityTipView::kViewName;
}

std::vector<std::string> Check(std::string_view viewName, engine::GameObject *root) {
    std::vector<std::string> out;
    if (!root)
        return out;
    // The result screens and the reward popups.
    if (resultcontracts::Check(viewName, root, out))
        return out;
    // The encyclopedia and the character list.
    if (baikecontracts::Check(viewName, root, out))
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
    } else if (viewName == JingshiView::kViewName) {
        if (const auto *view = root->GetComponent<JingshiView>())
            CheckJingshi(*view, out);
        else
            out.push_back("the root has no JingshiView");
    } else if (viewName == ArmsControlView::kViewName) {
        if (const auto *view = root->GetComponent<ArmsControlView>())
            CheckArms(*view, out);
        else
            out.push_back("the root has no ArmsControlView");
    } else if (viewName == PauseView::kViewName) {
        if (const auto *view = root->GetComponent<PauseView>())
            CheckPause(*view, out);
        else
            out.push_back("the root has no PauseView");
    } else if (viewName == SkillControlView::kViewName) {
        if (const auto *view = root->GetComponent<SkillControlView>())
            CheckSkillControl(*view, out);
        else
            out.push_back("the root has no SkillControlView");
    } else if (viewName == EntityTipView::kViewName) {
        if (const auto *view = root->GetComponent<EntityTipView>())
            CheckRows(view, EntityTipRows(), "", out);
        else
            out.push_back("the root has no EntityTipView");
    } else if (viewName == LoadingView::kViewName) {
        const auto *view = root->GetComponent<LoadingView>();
        if (!view) {
            out.push_back("the root has no LoadingView");
            return out;
        }
        CheckRows(view, LoadingRows(), "", out);
        // Children 1 and 2 of each door are its lights.
        for (const auto *door : {view->leftDoor.Get(), view->rightDoor.Get()})
            if (door && door->childCount() < 3)
                out.push_back("field " + std::string(door == view->leftDoor.Get() ? "leftDoor" : "rightDoor") +
                              " has fewer than three children");
    }
    // The shop, the settings and the language choice.
    shopcontracts::Check(viewName, root, out);
    // The talent and task screens.
    talenttaskcontracts::Check(viewName, root, out);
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
