/*
 * Holds the table of the game's notification names, with the action, kind and payload of each, and
 * tests a notification against a row of it. The slot helpers describe single arguments,
 * GameEntries lists the rows, and Game builds one shared vocabulary from them. Lookups go by name
 * through an index or by action through a scan, and both give pointers into the stored rows.
 * CheckPayload takes such a row together with the notification, logs the first misfit and returns
 * false.
 */
#include "app/NotificationVocabulary.h"

#include "app/GlobalUIVariables.h"
#include "app/NotificationData.h"
#include "battle/entity/CharacterEntity.h"
#include "engine/core/Log.h"

namespace {

using G = GlobalUIVariables;
using K = NotificationKind;

// A required slot with no class name and no class test: the kind alone decides whether a value
// fits.
PayloadSlot Of(PayloadType type) {
    return PayloadSlot{type, {}, nullptr, false};
}
// The sender may leave this argument out, but once sent it is checked like a required one.
PayloadSlot Optional(PayloadType type) {
    return PayloadSlot{type, {}, nullptr, true};
}
// A reference to an object of a class the screens have not built yet: any object passes.
PayloadSlot Object(std::string_view objectClass) {
    // With no class test to run, objectClass just supplies the expected name for the log line.
    return PayloadSlot{PayloadType::Object, objectClass, nullptr, false};
}
// Also tests the object's class; classes derived from T pass too. The cast is made on a pointer
// because a failed dynamic_cast then gives null, whereas one to a reference throws. T must be a
// complete type, hence the include of CharacterEntity.h.
template <class T>
PayloadSlot ObjectOf(std::string_view objectClass) {
    return PayloadSlot{PayloadType::Object, objectClass,
                       [](const engine::Component &object) { return dynamic_cast<const T *>(&object) != nullptr; },
                       false};
}

// Required slots shared by the rows below. The rows copy them, so they must be initialised before
// Game is first called; a call from another file's static initialiser could come too early.
const PayloadSlot Bool = Of(PayloadType::Bool);
const PayloadSlot Int = Of(PayloadType::Int);
const PayloadSlot Float = Of(PayloadType::Float);
const PayloadSlot Position = Of(PayloadType::Position);
const PayloadSlot String = Of(PayloadType::String);
const PayloadSlot IntList = Of(PayloadType::IntList);
const PayloadSlot StringList = Of(PayloadType::StringList);
const PayloadSlot StoryItems = Of(PayloadType::StoryItems);
const PayloadSlot Callback = Of(PayloadType::Callback);

// The slots of a row stand in the sender's order, at the indexes NotificationData::Read takes,
// with optional ones last. An empty slot list means no arguments at all: BossWarning sent with one
// is refused by CheckPayload. The kind is spelled out because the name does not settle it:
// CloseLevelContainer and OpenTianfuBaoxiang are Other. A Close row may carry a payload too, as
// CloseGameView does with its Bool.
std::vector<NotificationEntry> GameEntries() {
    // Used by ResetSkillBtn and SetSkillBtnLock, the two rows whose object is tested for its
    // class.
    const PayloadSlot character = ObjectOf<CharacterEntity>("CharacterEntity");
    return {
        // The hero's career switch.
        {G::OpenSwitchZhujueViewAction,
         "SwitchZhujueViewAction",
         K::Open,
         {Object("SlotPlayerEntity"), Int, Int, Int, Int}},
        {G::CloseSwitchZhujueViewAction, "SwitchZhujueViewAction", K::Close, {}},
        {G::SwitchZhujueResetContent, "SwitchZhujueViewAction", K::Other, {}},
        // A guard's career switch.
        {G::OpenSwitchCareerViewAction, "SwitchCareerViewAction", K::Open, {Object("SlotEntity"), Int, Int, Int}},
        {G::CloseSwitchCareerViewAction, "SwitchCareerViewAction", K::Close, {}},
        {G::SwitchCareerResetContent, "SwitchCareerViewAction", K::Other, {}},
        // The move tutorial; its closing name calls the view's Close, which hides it.
        {G::OpenTeachMoveView, "TeachMoveViewAction", K::Open, {}},
        {G::CloseTeachMoveView, "TeachMoveViewAction", K::Other, {}},
        {G::HideHand, "TeachMoveViewAction", K::Other, {}},
        // The battle loading.
        {G::OpenLoadingView, "LoadingViewAction", K::Open, {}},
        {G::LoadingProgress, "LoadingViewAction", K::Other, {}},
        // Hints: text; icon name, value, optional title, optional raw-image flag (true when absent).
        {G::ShowHintTip, "NewHintTipsViewAction", K::Other, {String}},
        {G::ShowHintTipWithIcon,
         "NewHintTipsViewAction",
         K::Other,
         {String, String, Optional(PayloadType::String), Optional(PayloadType::Bool)}},
        // The battle's top bar.
        {G::OpenJingshiViewAction, "JingshiViewAction", K::Open, {}},
        {G::CloseJingshiView, "JingshiViewAction", K::Close, {}},
        {G::SetJingshiValue, "JingshiViewAction", K::Other, {Int}},
        {G::SetBoValue, "JingshiViewAction", K::Other, {Int, Int}},
        {G::DropJinbi, "JingshiViewAction", K::Other, {Int, Position}},
        {G::DropZuanshi, "JingshiViewAction", K::Other, {Int, Position}},
        {G::DropXunzhang, "JingshiViewAction", K::Other, {Position, Position}},
        {G::DropTianfushi, "JingshiViewAction", K::Other, {Int, Int, Position, Position}},
        {G::ShowNextSpawnBtn, "JingshiViewAction", K::Other, {}},
        {G::HideNextSpawnBtn, "JingshiViewAction", K::Other, {}},
        {G::BossWarning, "JingshiViewAction", K::Other, {}},
        // Crystal upgrades.
        {G::OpenShuijingSkillView, "ShuijingSkillViewAction", K::Open, {}},
        {G::CloseShuijingSkillView, "ShuijingSkillViewAction", K::Close, {}},
        {G::ResetShuijingValue, "ShuijingSkillViewAction", K::Other, {}},
        {G::SetShuijingSkillContent, "ShuijingSkillViewAction", K::Other, {}},
        // The skill bar.
        {G::OpenArmControlView, "ArmsControlViewAction", K::Open, {}},
        {G::SetArmBtnCDState, "ArmsControlViewAction", K::Other, {Int, Float}},
        {G::ResetSkillBtn, "ArmsControlViewAction", K::Other, {Int, character}},
        {G::SetSkillBtnLock, "ArmsControlViewAction", K::Other, {Int, character}},
        {G::ZhujueDead, "ArmsControlViewAction", K::Other, {Int, Float}},
        {G::ZhujueNewTeach, "ArmsControlViewAction", K::Other, {}},
        {G::ZhujueNewTeachFinish, "ArmsControlViewAction", K::Other, {}},
        {G::CurveNewTeach, "ArmsControlViewAction", K::Other, {}},
        {G::CurveNewTeachFinish, "ArmsControlViewAction", K::Other, {}},
        // The career-switch tutorials.
        {G::OpenSwitchCareerNewTeachView, "SwitchCareerNewTeachViewAction", K::Open, {}},
        {G::CloseSwitchCareerNewTeachView, "SwitchCareerNewTeachViewAction", K::Close, {}},
        {G::OpenSwitchCareerSniperNewTeachView, "SwitchCareerSniperNewTeachViewAction", K::Open, {}},
        {G::CloseSwitchCareerSniperNewTeachView, "SwitchCareerSniperNewTeachViewAction", K::Close, {}},
        {G::OpenSwitchCareerLierenNewTeachView, "SwitchCareerLierenNewTeachViewAction", K::Open, {}},
        {G::CloseSwitchCareerLierenNewTeachView, "SwitchCareerLierenNewTeachViewAction", K::Close, {}},
        // The pause screen.
        {G::OpenPauseView, "PauseViewAction", K::Open, {}},
        {G::ClosePauseView, "PauseViewAction", K::Close, {}},
        // The dormant battle panels; the enemy id is read but not used.
        {G::OpenSkillControlView, "SkillControlViewAction", K::Open, {}},
        {G::SetSkillBtnCDState, "SkillControlViewAction", K::Other, {Int, Float, Int}},
        {G::UpdateBloodArticleNum, "SkillControlViewAction", K::Other, {Int}},
        {G::UpdateSkillIds, "SkillControlViewAction", K::Other, {}},
        {G::OpenEntityTipView, "EntityTipViewAction", K::Open, {Int}},
        // Story dialogue (the callback may be empty), strategy tips, the title.
        {G::OpenStoryView, "StoryViewAction", K::Open, {StoryItems, Callback}},
        {G::CloseStoryView, "StoryViewAction", K::Close, {}},
        {G::OpenStrategyTipsView, "StrategyTipsViewAction", K::Open, {}},
        {G::OpenEnterView, "EnterViewAction", K::Open, {}},
        {G::CloseEnterView, "EnterViewAction", K::Close, {}},
        // The home map: play music; stop music; diamond reward and source screen; seconds left.
        {G::OpenGameView, "GameViewAction", K::Open, {Bool}},
        {G::CloseGameView, "GameViewAction", K::Close, {Bool}},
        {G::RefreshGameView, "GameViewAction", K::Other, {}},
        {G::RefreshGameViewZuanshi, "GameViewAction", K::Other, {}},
        {G::CloseLevelContainer, "GameViewAction", K::Other, {}},
        {G::FirstEnter, "GameViewAction", K::Other, {}},
        {G::WatchVideo, "GameViewAction", K::Other, {Int, Int}},
        {G::VideoDurationTick, "GameViewAction", K::Other, {Int}},
        {G::ShowVideoBtn, "GameViewAction", K::Other, {}},
        {G::HideVideoBtn, "GameViewAction", K::Other, {}},
        // Results and rewards: the award page; is gold and value.
        {G::OpenWinView, "WinViewAction", K::Open, {}},
        {G::OpenLoseView, "LoseViewAction", K::Open, {}},
        {G::OpenAwardView, "AwardViewAction", K::Open, {Int}},
        {G::CloseAwardView, "AwardViewAction", K::Close, {}},
        {G::OpenNewAwardView, "NewAwardViewAction", K::Open, {}},
        {G::CloseNewAwardView, "NewAwardViewAction", K::Close, {}},
        {G::OpenZuanshiEffectView, "ZuanshiEffectViewAction", K::Open, {Bool, Int}},
        {G::CloseZuanshiEffectView, "ZuanshiEffectViewAction", K::Close, {}},
        // The shop: source screen; talent levels and types; medal icons; gold; diamonds.
        {G::OpenShopView, "ShopViewAction", K::Open, {Int}},
        {G::CloseShopView, "ShopViewAction", K::Close, {}},
        {G::ResetShopValue, "ShopViewAction", K::Other, {}},
        {G::OpenTianfuBaoxiang, "ShopViewAction", K::Other, {IntList, IntList}},
        {G::OpenXunzhangBaoxiang, "ShopViewAction", K::Other, {StringList}},
        {G::OpenJinbiBaoxiang, "ShopViewAction", K::Other, {Int}},
        {G::OpenZuanshiBaoxiang, "ShopViewAction", K::Other, {Int}},
        // Settings and language.
        {G::OpenSettingView, "SettingViewAction", K::Open, {}},
        {G::ResetSettingZuanshi, "SettingViewAction", K::Other, {}},
        {G::OpenLanguageView, "LanguageViewAction", K::Open, {}},
        // Characters, the new-character showcase (character type and dismissal callback).
        {G::OpenCharView, "CharViewAction", K::Open, {}},
        {G::CloseCharView, "CharViewAction", K::Close, {}},
        {G::CloseCharTips, "CharViewAction", K::Other, {}},
        {G::OpenCharShowView, "CharShowViewAction", K::Open, {Int, Callback}},
        {G::CloseCharShowView, "CharShowViewAction", K::Close, {}},
        // Talents and tasks.
        {G::OpenTalentView, "TalentViewAction", K::Open, {}},
        {G::CloseTalentView, "TalentViewAction", K::Close, {}},
        {G::RefreshTalentZuanshi, "TalentViewAction", K::Other, {}},
        {G::RefreshMoneng, "TalentViewAction", K::Other, {}},
        {G::OpenTaskView, "TaskViewAction", K::Open, {}},
        {G::CloseTaskView, "TaskViewAction", K::Close, {}},
        {G::TaskShowRecieveValue, "TaskViewAction", K::Other, {}},
        // The encyclopedia and its items.
        {G::OpenBaikeView, "BaikeViewAction", K::Open, {}},
        {G::CloseBaikeView, "BaikeViewAction", K::Close, {}},
        {G::OpenCharacterBaikeView, "CharacterBaikeViewAction", K::Open, {}},
        {G::CloseCharacterBaikeView, "CharacterBaikeViewAction", K::Close, {}},
        {G::ShowCharacterBaikeInfo, "CharacterBaikeViewAction", K::Other, {Object("CharacterBaikeItem")}},
        {G::OpenEnemyBaikeView, "EnemyBaikeViewAction", K::Open, {}},
        {G::CloseEnemyBaikeView, "EnemyBaikeViewAction", K::Close, {}},
        {G::ShowEnemyBaikeInfo, "EnemyBaikeViewAction", K::Other, {Object("EnemyBaikeItem")}},
        {G::EnemyPage, "EnemyBaikeViewAction", K::Other, {Object("EnemyBaikePageItem")}},
        // The dormant character list.
        {G::OpenCharacterView, "CharacterViewAction", K::Open, {}},
        {G::CloseCharacterView, "CharacterViewAction", K::Close, {}},
    };
}

// An object slot is reported by its class, so a wrong second argument of ResetSkillBtn logs
// "expected CharacterEntity" and not just the kind.
std::string ExpectedName(const PayloadSlot &slot) {
    return std::string(slot.type == PayloadType::Object ? slot.objectClass : payload::TypeName(slot.type));
}

} // namespace

// The index maps a name to its row's position, not its address, so it stays right when the
// vocabulary is copied or moved. emplace does not overwrite: if two rows share a name, Find gives
// the earlier one, while OfAction can still return both.
NotificationVocabulary::NotificationVocabulary(std::vector<NotificationEntry> entries) : _entries(std::move(entries)) {
    for (size_t i = 0; i < _entries.size(); ++i)
        _byName.emplace(std::string(_entries[i].name), i);
}

// The local static is built once, at the first call, and lives until the program ends, so row
// pointers taken from it can be kept.
const NotificationVocabulary &NotificationVocabulary::Game() {
    static const NotificationVocabulary game(GameEntries());
    return game;
}

const NotificationEntry *NotificationVocabulary::Find(std::string_view name) const {
    auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : &_entries[it->second];
}

// Rows come back in table order, and an unknown action gives an empty list. LoadingViewAction
// gives OpenLoadingView, then LoadingProgress.
std::vector<const NotificationEntry *> NotificationVocabulary::OfAction(std::string_view action) const {
    std::vector<const NotificationEntry *> found;
    // The loop variable must stay a reference: its address is what gets returned, and the address
    // of a copy would dangle.
    for (const NotificationEntry &entry : _entries)
        if (entry.action == action)
            found.push_back(&entry);
    return found;
}

// The notification's name is not compared with the entry's, so the caller must pass the row that
// belongs to it. ShowHintTipWithIcon has four slots, the last two optional: two strings pass, one
// string fails at index 1, and a third argument that is not a string fails at index 2.
bool NotificationVocabulary::CheckPayload(const NotificationData &notification, const NotificationEntry &entry) {
    const std::optional<NotificationArgs> &data = notification.Data();
    // An absent payload counts as an empty one, so both fit a row without slots. Below, data is
    // dereferenced just for i under sent, where it must be present.
    const size_t sent = data ? data->size() : 0;
    for (size_t i = 0; i < entry.payload.size(); ++i) {
        const PayloadSlot &slot = entry.payload[i];
        if (i >= sent) {
            // Later slots are not looked at, which is why a required slot must not follow an
            // optional one: with both left out, its absence would go unreported. The count check
            // below is not lost by returning here, since sent is smaller than the number of slots.
            if (slot.optional)
                return true;
            notification.LogMisfit(i, ExpectedName(slot));
            return false;
        }
        const std::any &value = (*data)[i];
        bool fits = payload::Holds(value, slot.type);
        // Holds has to come first, because any_cast by value throws when the any holds another
        // type.
        if (fits && slot.isObjectClass)
            fits = slot.isObjectClass(*std::any_cast<engine::Component *>(value));
        if (!fits) {
            notification.LogMisfit(i, ExpectedName(slot));
            return false;
        }
    }
    // By now each slot has a fitting argument, and what remains to refuse is a surplus.
    // SetJingshiValue has one slot, so sending two arguments gives 2 > 1 and fails even if the
    // first is a proper Int.
    if (sent > entry.payload.size()) {
        engine::Log::Error(notification.Name() + ": too many arguments, " + std::to_string(sent) +
                           " for a payload of " + std::to_string(entry.payload.size()));
        return false;
    }
    return true;
}
