/*
 * Holds a screen's template against the fields and children its code relies on, and gathers one
 * text line per miss. Check picks the rules by view name: the result, popup and encyclopedia
 * groups are asked first and end the call when they answer true, then the views handled here, and
 * the shop group last. The Require functions test that fields are set, while the Check functions
 * look further into children, components and anchors, passing over parts that are unset. All of
 * them append to the same list, which LogOnce turns into warnings. HasContract answers from its
 * own list of names, so a new view has to be added in both places.
 */
#include "ui/screens/viewContracts.h"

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
#include "ui/screens/battle/popupContracts.h"
#include "ui/screens/contractChecks.h"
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

namespace viewcontracts {

namespace {

// Each field is listed by hand, so one added to EnterView is not covered until it is named here.
// The language images are all required together, whichever language is in use.
void RequireEnter(const EnterView &v, std::vector<std::string> &out) {
    contractchecks::Require({QUILLON_FIELD(v, pos1),
                             QUILLON_FIELD(v, pos2),
                             QUILLON_FIELD(v, pos3),
                             QUILLON_FIELD(v, pos4),
                             QUILLON_FIELD(v, bgRectTransform),
                             QUILLON_FIELD(v, okBtn),
                             QUILLON_FIELD(v, icon),
                             QUILLON_FIELD(v, startBtn),
                             QUILLON_FIELD(v, sky1),
                             QUILLON_FIELD(v, donghua),
                             QUILLON_FIELD(v, chineseImage),
                             QUILLON_FIELD(v, englishImage),
                             QUILLON_FIELD(v, fanwenImage),
                             QUILLON_FIELD(v, japaneseImage),
                             QUILLON_FIELD(v, germanyImage),
                             QUILLON_FIELD(v, koreaImage),
                             QUILLON_FIELD(v, russianImage),
                             QUILLON_FIELD(v, portugueseImage),
                             QUILLON_FIELD(v, franceImage),
                             QUILLON_FIELD(v, spanishImage)},
                            out);
}

// Tests only that the fields are set. What lies inside videoBtn, the chapter buttons and
// levelContainer1 is looked at by Check afterwards, so a set field can still lead to further
// misses there.
void RequireGame(const GameView &v, std::vector<std::string> &out) {
    contractchecks::Require(
        {QUILLON_FIELD(v, chapter1Btn),     QUILLON_FIELD(v, chapter2Btn),  QUILLON_FIELD(v, chapter3Btn),
         QUILLON_FIELD(v, chapter4Btn),     QUILLON_FIELD(v, chapter5Btn),  QUILLON_FIELD(v, levelContainer1),
         QUILLON_FIELD(v, firstTipCom),     QUILLON_FIELD(v, characterBtn), QUILLON_FIELD(v, talentBtn),
         QUILLON_FIELD(v, shopBtn),         QUILLON_FIELD(v, taskBtn),      QUILLON_FIELD(v, settingBtn),
         QUILLON_FIELD(v, baikeBtn),        QUILLON_FIELD(v, jinbiBtn),     QUILLON_FIELD(v, zuanshiBtn),
         QUILLON_FIELD(v, xinghunText),     QUILLON_FIELD(v, monengText),   QUILLON_FIELD(v, videoBtn),
         QUILLON_FIELD(v, videoAnimator),   QUILLON_FIELD(v, newTeachText), QUILLON_FIELD(v, fengText),
         QUILLON_FIELD(v, huoText),         QUILLON_FIELD(v, bingText),     QUILLON_FIELD(v, tuText),
         QUILLON_FIELD(v, comingsoonText),  QUILLON_FIELD(v, jiangliBG),    QUILLON_FIELD(v, zuanshiJiangliText),
         QUILLON_FIELD(v, jinbiJiangliText)},
        out);
}

// The prefix goes in front of the field names and carries its own trailing dot. CheckPanel passes
// "levelContainer1.", so a missing tipCom is named by its path from the game view and not as a
// field of that view itself.
void RequirePanel(const LevelContainer &v, std::vector<std::string> &out, const std::string &prefix) {
    contractchecks::Require(
        {QUILLON_FIELD(v, tipCom),           QUILLON_FIELD(v, levelItem1),       QUILLON_FIELD(v, levelItem2),
         QUILLON_FIELD(v, levelItem3),       QUILLON_FIELD(v, levelItem4),       QUILLON_FIELD(v, levelItem5),
         QUILLON_FIELD(v, levelItem6),       QUILLON_FIELD(v, levelItem7),       QUILLON_FIELD(v, levelItem8),
         QUILLON_FIELD(v, levelItem9),       QUILLON_FIELD(v, levelItem10),      QUILLON_FIELD(v, levelItem11),
         QUILLON_FIELD(v, levelItem12),      QUILLON_FIELD(v, normalBtn),        QUILLON_FIELD(v, middleBtn),
         QUILLON_FIELD(v, hardBtn),          QUILLON_FIELD(v, hard2Btn),         QUILLON_FIELD(v, hard3Btn),
         QUILLON_FIELD(v, normalChoseImage), QUILLON_FIELD(v, middleChoseImage), QUILLON_FIELD(v, hardChoseImage),
         QUILLON_FIELD(v, hard2ChoseImage),  QUILLON_FIELD(v, hard3ChoseImage),  QUILLON_FIELD(v, normalLockImage),
         QUILLON_FIELD(v, middleLockImage),  QUILLON_FIELD(v, hardLockImage),    QUILLON_FIELD(v, hard2LockImage),
         QUILLON_FIELD(v, hard3LockImage),   QUILLON_FIELD(v, newTeachText)},
        out, prefix);
}

// Takes a prefix for the same reason as RequirePanel: the items share the same five field names,
// and only a prefix such as "levelContainer1.levelItem3." tells which item lacks its star1.
void RequireItem(const LevelItem &v, std::vector<std::string> &out, const std::string &prefix) {
    contractchecks::Require({QUILLON_FIELD(v, star1), QUILLON_FIELD(v, star2), QUILLON_FIELD(v, star3),
                             QUILLON_FIELD(v, passImage), QUILLON_FIELD(v, btn)},
                            out, prefix);
}

// Covers the doors with their targets and the tutorial's parts alike. The number of children below
// each door is checked by Check once this has run, and only for a door that is set.
void RequireLoading(const LoadingView &v, std::vector<std::string> &out) {
    contractchecks::Require({QUILLON_FIELD(v, leftDoor),
                             QUILLON_FIELD(v, rightDoor),
                             QUILLON_FIELD(v, leftDoorTarget),
                             QUILLON_FIELD(v, rightDoorTarget),
                             QUILLON_FIELD(v, firstNewTeachTrans),
                             QUILLON_FIELD(v, secondNewTeachTrans),
                             QUILLON_FIELD(v, firstNextBtn),
                             QUILLON_FIELD(v, firstbackBtn),
                             QUILLON_FIELD(v, secondNextBtn),
                             QUILLON_FIELD(v, secondBackBtn),
                             QUILLON_FIELD(v, jiaoxueText),
                             QUILLON_FIELD(v, title1Text),
                             QUILLON_FIELD(v, zhujuecaozuoText),
                             QUILLON_FIELD(v, shifangjinengText),
                             QUILLON_FIELD(v, baoweishuijingText),
                             QUILLON_FIELD(v, guyongshouweiText),
                             QUILLON_FIELD(v, jiaoxue1Text),
                             QUILLON_FIELD(v, title2Text),
                             QUILLON_FIELD(v, qiehuanshouweiText),
                             QUILLON_FIELD(v, qiehuanyingxiongText),
                             QUILLON_FIELD(v, jihuoText),
                             QUILLON_FIELD(v, image),
                             QUILLON_FIELD(v, real)},
                            out);
}

// Covers the tutorial fields only. The btns list is left to CheckArms, because its length and the
// children of each button need checks of their own.
void RequireArms(const ArmsControlView &v, std::vector<std::string> &out) {
    contractchecks::Require({QUILLON_FIELD(v, newTeachBg), QUILLON_FIELD(v, zhujueNewTeachImage),
                             QUILLON_FIELD(v, newTeachZhujueSkill), QUILLON_FIELD(v, cureTeachImage),
                             QUILLON_FIELD(v, newTeachCure)},
                            out);
}

// Reports unset fields, which lets CheckJingshi pass over a null drop object or icon later without
// losing the miss.
void RequireJingshi(const JingshiView &v, std::vector<std::string> &out) {
    contractchecks::Require({QUILLON_FIELD(v, valueText), QUILLON_FIELD(v, boValueText), QUILLON_FIELD(v, pauseBtn),
                             QUILLON_FIELD(v, nextSpawnBtn), QUILLON_FIELD(v, nextSpawnText),
                             QUILLON_FIELD(v, noadPosition), QUILLON_FIELD(v, dropObject),
                             QUILLON_FIELD(v, dropTianfushiObject), QUILLON_FIELD(v, dropXunzhangObject),
                             QUILLON_FIELD(v, bossWarningObj)},
                            out);
}

// The pause screen and the dormant panels.
void RequirePause(const PauseView &v, std::vector<std::string> &out) {
    // Tests the buttons themselves; the marker below musicBtn and soundBtn is CheckPause's part.
    contractchecks::Require({QUILLON_FIELD(v, musicBtn), QUILLON_FIELD(v, soundBtn), QUILLON_FIELD(v, backBtn),
                             QUILLON_FIELD(v, replayBtn), QUILLON_FIELD(v, continueBtn)},
                            out);
}

void RequireEntityTip(const EntityTipView &v, std::vector<std::string> &out) {
    contractchecks::Require({QUILLON_FIELD(v, entityName), QUILLON_FIELD(v, entityIcon), QUILLON_FIELD(v, discTitle),
                             QUILLON_FIELD(v, disc), QUILLON_FIELD(v, okBtn)},
                            out);
}

// Checks the level panel from the outside in: its own fields, the button on its object, its name
// label, then each item. The caller passes a panel that is set, as it is dereferenced at once.
void CheckPanel(const LevelContainer &panel, std::vector<std::string> &out) {
    RequirePanel(panel, out, "levelContainer1.");
    if (!panel.GetComponent<HButton>())
        out.push_back("field levelContainer1.backBtn: the panel's object has no HButton");
    // The owner is given here without the trailing dot that the field prefix above carries, since
    // this names the object a child belongs to and not the start of a field's name.
    contractchecks::RequireChild(&panel, "Board/Name", "levelContainer1", out);
    std::array<LevelItem *, LevelContainer::kItems> items = panel.Items();
    for (size_t i = 0; i < items.size(); ++i) {
        const LevelItem *item = items[i];
        // An empty slot adds no line here, because RequirePanel has already gone through the
        // levelItem fields. Going on also keeps the calls below from dereferencing null.
        if (!item)
            continue;
        // The array counts from 0 and the fields from 1, so i = 0 gives
        // "levelContainer1.levelItem1." and i = 11 gives "levelContainer1.levelItem12.".
        std::string prefix = "levelContainer1.levelItem" + std::to_string(i + 1) + ".";
        RequireItem(*item, out, prefix);
        // The item's image is found by position, not by name, so the order of the children in the
        // template matters. The count is tested first so that GetChild(0) is asked only when there
        // is a child; an item without children and one whose first child has no Image give the
        // same line.
        engine::Transform *first = item->transform()->childCount() > 0 ? item->transform()->GetChild(0) : nullptr;
        if (!first || !first->gameObject()->GetComponent<engine::Image>())
            out.push_back("field " + prefix + "_image: the item's first child has no Image");
    }
}

// Checks the tutorial fields, then the button list, then the extra parts of the hero's button. A
// problem in one step does not stop the next, so a single run lists them all.
void CheckArms(const ArmsControlView &view, std::vector<std::string> &out) {
    RequireArms(view, out);
    // The number in this text and the "btns[4]" in the texts below are written out, so a change to
    // kButtons or kHeroButton needs them changed as well.
    if (view.btns.size() != ArmsControlView::kButtons)
        out.push_back("field btns has " + std::to_string(view.btns.size()) + " buttons, not 5");
    // Runs over the buttons that are really there, not up to kButtons, so a list of the wrong
    // length still has each of its entries checked and is never read past its end.
    for (size_t i = 0; i < view.btns.size(); ++i) {
        const HButton *btn = view.btns[i].Get();
        const std::string where = "btns[" + std::to_string(i) + "]";
        if (!btn) {
            out.push_back("field " + where + " is not set");
            // Without a button there is nothing to search for children, so the unset entry gives
            // one line instead of one for each child name.
            continue;
        }
        for (const char *child : {"btnImage", "CDImage", "Text", "Lock", "unlockeffect"})
            contractchecks::RequireChild(btn, child, where, out);
    }
    // The hero's button is pressed through its skull and prompt while its own image ignores presses.
    if (view.btns.size() > ArmsControlView::kHeroButton)
        if (const HButton *hero = view.btns[ArmsControlView::kHeroButton].Get())
            for (const char *child : {"kulou", "Relive"}) {
                // Each part must exist, have an Image on its own object and have that image's
                // raycastTarget on, or presses on it would miss. An absent part gives only the
                // first line; no Image and a switched-off raycastTarget share the second.
                engine::Transform *part = hero->transform()->Find(child);
                const auto *image = part ? part->gameObject()->GetComponent<engine::Image>() : nullptr;
                if (!part)
                    out.push_back(std::string("child btns[4]/") + child + " is missing");
                else if (!image || !image->raycastTarget)
                    out.push_back(std::string("child btns[4]/") + child + " is no raycast target");
            }
}

// Goes beyond the set fields to the components and children of the drop templates. Fields that are
// null are passed over below, as RequireJingshi has reported them by then.
void CheckJingshi(const JingshiView &view, std::vector<std::string> &out) {
    RequireJingshi(view, out);
    if (const engine::GameObject *drop = view.dropObject.Get()) {
        if (!drop->GetComponent<JinbiCom>())
            out.push_back("field dropObject has no JinbiCom");
        // The four parts are looked up below the first child, whatever that child is called; its
        // name is read only for the message. Another child put in front of it in the template
        // would make all four lookups start from the wrong object.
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
        // Both anchors must be (0.5, 0.5). A layer stretched from (0, 0) to (1, 1) is reported
        // although its middle is the same point. A drop without a parent, or with one that is no
        // RectTransform, adds no line.
        if (layer &&
            (layer->anchorMin != engine::Vector2{0.5f, 0.5f} || layer->anchorMax != engine::Vector2{0.5f, 0.5f}))
            out.push_back("field dropObject: its layer is not centre-anchored");
    }
    // Both icons need the same component, so they share one loop, paired with their field names
    // for the message. An unset icon is skipped, as RequireJingshi has named it already.
    for (const auto &[name, icon] : {std::pair{"dropTianfushiObject", view.dropTianfushiObject.Get()},
                                     std::pair{"dropXunzhangObject", view.dropXunzhangObject.Get()}})
        if (icon && !icon->GetComponent<TianfushiCom>())
            out.push_back(std::string("field ") + name + " has no TianfushiCom");
}

// The pause screen and the dormant panels.
void CheckPause(const PauseView &view, std::vector<std::string> &out) {
    // The fields come first, so the loop below can pass over an unset button without hiding it.
    // Only a button that exists but yields no marker gives the second kind of line.
    RequirePause(view, out);
    for (const auto &[name, btn] :
         {std::pair{"musicBtn", view.musicBtn.Get()}, std::pair{"soundBtn", view.soundBtn.Get()}})
        if (btn && !PauseView::Marker(btn))
            out.push_back(std::string("field ") + name + " has no first child (its mute marker)");
}

// This view is checked by child names alone, with no field list. The names are matched as written,
// "SpectialSkill" included, so a spelling changed here must change in the template too.
void CheckSkillControl(const SkillControlView &view, std::vector<std::string> &out) {
    engine::Transform *holder = view.transform()->Find("SpectialSkill");
    if (!holder)
        out.push_back("child SpectialSkill is missing");
    // Tested before the return below, so a template that lacks both children gives both lines at
    // once.
    if (!view.transform()->Find("RecoveryArticleNumText"))
        out.push_back("child RecoveryArticleNumText is missing");
    if (!holder)
        return;
    const std::vector<HButton *> buttons = holder->gameObject()->GetComponentsInChildren<HButton>(true);
    if (buttons.empty())
        out.push_back("child SpectialSkill has no button");
    // The button's own name goes into the label, as in "SpectialSkill/" followed by that name,
    // because the buttons come from a search and have no field or fixed index to be told apart by.
    for (const HButton *btn : buttons)
        for (const char *child : {"CDImage", "Text"})
            contractchecks::RequireChild(btn, child, "SpectialSkill/" + btn->gameObject()->name(), out);
}

} // namespace

// Says whether a name has rules without needing an object. The groups kept elsewhere are asked
// through their own functions, the views of this file by their kViewName.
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
    // These names have to match the branches in Check: one that is missing here counts as having
    // no contract although Check would still test it.
    return viewName == EnterView::kViewName || viewName == GameView::kViewName || viewName == LoadingView::kViewName ||
           viewName == ArmsControlView::kViewName || viewName == JingshiView::kViewName ||
           // The pause screen and the dormant panels.
           viewName == PauseView::kViewName || viewName == SkillControlView::kViewName ||
           viewName == EntityTipView::kViewName ||
           // The battle popups and the career tutorials.
           popupcontracts::HasContract(viewName);
}

// The misses come back in the order they were found, the required fields of a view before its
// children. A missing view component gives a single line, since nothing further can be read
// without it.
std::vector<std::string> Check(std::string_view viewName, engine::GameObject *root) {
    std::vector<std::string> out;
    // A null root gives an empty list, just as a view without misses does, so a caller that must
    // tell the two apart has to test the root itself.
    if (!root)
        return out;
    // The result screens and the reward popups.
    if (resultcontracts::Check(viewName, root, out))
        return out;
    // The battle popups and the career tutorials.
    if (popupcontracts::Check(viewName, root, out))
        return out;
    // The encyclopedia and the character list.
    if (baikecontracts::Check(viewName, root, out))
        return out;
    // From here one branch at most applies. Each fetches the view's component from the root object
    // itself, not from its children, and hands it on only when it is found.
    if (viewName == EnterView::kViewName) {
        if (const auto *view = root->GetComponent<EnterView>())
            RequireEnter(*view, out);
        else
            out.push_back("the root has no EnterView");
    } else if (viewName == GameView::kViewName) {
        const auto *view = root->GetComponent<GameView>();
        if (!view) {
            out.push_back("the root has no GameView");
            // Returns at once because the steps below all read the view; the line just added
            // already stands for everything that depends on it.
            return out;
        }
        RequireGame(*view, out);
        // The button is handed over even when it is unset, unlike the chapter buttons below, which
        // are tested for null before they are used.
        contractchecks::RequireChild(view->videoBtn.Get(), "CDImage", "videoBtn", out);
        contractchecks::RequireChild(view->videoBtn.Get(), "cdText", "videoBtn", out);
        for (int n = 1; n <= 5; ++n) {
            // Maps n to its field, with chapter5Btn as the fallthrough for n = 5. Raising the
            // loop's limit without a new case would test chapter5Btn again under another number.
            const HButton *chapter = (n == 1   ? view->chapter1Btn
                                      : n == 2 ? view->chapter2Btn
                                      : n == 3 ? view->chapter3Btn
                                      : n == 4 ? view->chapter4Btn
                                               : view->chapter5Btn)
                                         .Get();
            if (chapter && !chapter->gameObject()->GetComponentInChildren<RandomMoveCom>(true))
                out.push_back("field chapter" + std::to_string(n) + "Btn has no RandomMoveCom below it");
        }
        // An unset panel is left out here, as RequireGame names levelContainer1 itself.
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
            RequireEntityTip(*view, out);
        else
            out.push_back("the root has no EntityTipView");
    } else if (viewName == LoadingView::kViewName) {
        const auto *view = root->GetComponent<LoadingView>();
        if (!view) {
            out.push_back("the root has no LoadingView");
            return out;
        }
        // The doors are read again after this for their lights. Those sit at indexes 1 and 2, so
        // three children are needed: with only two, index 2 is absent and the door is reported.
        RequireLoading(*view, out);
        // Children 1 and 2 of each door are its lights.
        for (const auto *door : {view->leftDoor.Get(), view->rightDoor.Get()})
            if (door && door->childCount() < 3)
                out.push_back("field " + std::string(door == view->leftDoor.Get() ? "leftDoor" : "rightDoor") +
                              " has fewer than three children");
    }
    // The shop, the settings and the language choice.
    shopcontracts::Check(viewName, root, out);
    return out;
}

// Checks a view the first time its name comes up and returns early from then on. A second object
// of the same view is therefore not checked here, even if it differs from the first.
void LogOnce(std::string_view viewName, engine::GameObject *root) {
    // Lives until the program ends and is shared by all calls. std::less<> lets count take the
    // string_view directly, without building a string for each lookup.
    static std::set<std::string, std::less<>> logged;
    if (logged.count(viewName))
        return;
    // The name is noted whether or not misses follow, so a view in good order is not checked again
    // either.
    logged.emplace(viewName);
    for (const std::string &miss : Check(viewName, root))
        engine::Log::Warning(std::string(viewName) + ": " + miss + "; that part is skipped");
}

} // namespace viewcontracts
