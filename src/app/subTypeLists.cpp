// The explicit subclass lists of the subclass finders, one function per family. A new class is
// added to its family's list here, in the family's order; nothing else finds it.
#include "app/BaseViewAction.h"
#include "app/SubTypeHelper.h"
#include "battle/talent/AddCritTalent.h"
#include "battle/talent/BMFSAwakeTalent.h"
#include "battle/talent/BloodThirstyTalent.h"
#include "battle/talent/CDCoolDownTalent.h"
#include "battle/talent/ControlFlyTalent.h"
#include "battle/talent/ControlShieldTalent.h"
#include "battle/talent/CritSlowTalent.h"
#include "battle/talent/DLZAwakeTalent.h"
#include "battle/talent/FLZSAwakeTalent.h"
#include "battle/talent/FightingTalent.h"
#include "battle/talent/GSAwakeTalent.h"
#include "battle/talent/JSAwakeTalent.h"
#include "battle/talent/LQSAwakeTalent.h"
#include "battle/talent/LRAwakeTalent.h"
#include "battle/talent/QLFSAwakeTalent.h"
#include "battle/talent/QSAwakeTalent.h"
#include "battle/talent/RebirthTalent.h"
#include "battle/talent/RootTalent.h"
#include "battle/talent/SelfCureTalent.h"
#include "battle/talent/SneerTalent.h"
#include "battle/talent/YGWLAwakeTalent.h"
#include "battle/talent/ZHSAwakeTalent.h"
#include "ui/screens/battle/ArmsControlViewAction.h"
#include "ui/screens/battle/EntityTipViewAction.h"
#include "ui/screens/battle/JingshiViewAction.h"
#include "ui/screens/battle/PauseViewAction.h"
#include "ui/screens/battle/ShuijingSkillViewAction.h"
#include "ui/screens/battle/SkillControlViewAction.h"
#include "ui/screens/battle/SwitchCareerLierenNewTeachViewAction.h"
#include "ui/screens/battle/SwitchCareerNewTeachViewAction.h"
#include "ui/screens/battle/SwitchCareerSniperNewTeachViewAction.h"
#include "ui/screens/battle/SwitchCareerViewAction.h"
#include "ui/screens/battle/SwitchZhujueViewAction.h"
#include "ui/screens/flow/TeachMoveViewAction.h"
#include "ui/screens/flow/EnterViewAction.h"
#include "ui/screens/flow/GameViewAction.h"
#include "ui/screens/flow/LoadingViewAction.h"
#include "ui/screens/flow/NewHintTipsViewAction.h"
#include "ui/screens/flow/StoryViewAction.h"
#include "ui/screens/flow/StrategyTipsViewAction.h"
#include "ui/screens/meta/AwardViewAction.h"
#include "ui/screens/meta/BaikeViewAction.h"
#include "ui/screens/meta/CharShowViewAction.h"
#include "ui/screens/meta/CharViewAction.h"
#include "ui/screens/meta/CharacterBaikeViewAction.h"
#include "ui/screens/meta/CharacterViewAction.h"
#include "ui/screens/meta/EnemyBaikeViewAction.h"
#include "ui/screens/meta/LanguageViewAction.h"
#include "ui/screens/meta/LoseViewAction.h"
#include "ui/screens/meta/NewAwardViewAction.h"
#include "ui/screens/meta/SettingViewAction.h"
#include "ui/screens/meta/ShopViewAction.h"
#include "ui/screens/meta/TalentViewAction.h"
#include "ui/screens/meta/TaskViewAction.h"
#include "ui/screens/meta/WinViewAction.h"
#include "ui/screens/meta/ZuanshiEffectViewAction.h"

// The screens' view actions, in declaration order: the flow and battle screens, then the result
// and meta-game screens. The actions are found by their short class name, so the order here
// matters only for the order in which they register their names.
template <> const engine::ClassRegistry<BaseViewAction> &SubTypeHelper::GetAllSubTypes<BaseViewAction>() {
    // A function-local static is built on the first call, not at program start, so another file's
    // static initialiser can ask for the list without finding it half made. The language runs the
    // lambda once even when several threads arrive together, and later calls return the same
    // object.
    static const engine::ClassRegistry<BaseViewAction> types = [] {
        // The list is filled as a mutable local and then becomes the const static, so callers can
        // read the registry but cannot add to it. A class that must be found has to be entered
        // before the return below.
        engine::ClassRegistry<BaseViewAction> list;
        // The template argument and the string state one name twice, and the compiler does not
        // compare them. A misspelt string still builds, but the class is then filed under the
        // wrong key and a lookup by its real name misses it. Rename both together.
        list.Register<EnterViewAction>("EnterViewAction");
        list.Register<GameViewAction>("GameViewAction");
        list.Register<LoadingViewAction>("LoadingViewAction");
        list.Register<StoryViewAction>("StoryViewAction");
        list.Register<NewHintTipsViewAction>("NewHintTipsViewAction");
        list.Register<StrategyTipsViewAction>("StrategyTipsViewAction");
        list.Register<SwitchZhujueViewAction>("SwitchZhujueViewAction");
        list.Register<SwitchCareerViewAction>("SwitchCareerViewAction");
        // Its header sits with the flow screens although it is entered among the battle ones; the
        // position has no effect on finding it by name.
        list.Register<TeachMoveViewAction>("TeachMoveViewAction");
        list.Register<JingshiViewAction>("JingshiViewAction");
        list.Register<ShuijingSkillViewAction>("ShuijingSkillViewAction");
        list.Register<ArmsControlViewAction>("ArmsControlViewAction");
        list.Register<SwitchCareerNewTeachViewAction>("SwitchCareerNewTeachViewAction");
        list.Register<SwitchCareerSniperNewTeachViewAction>("SwitchCareerSniperNewTeachViewAction");
        list.Register<SwitchCareerLierenNewTeachViewAction>("SwitchCareerLierenNewTeachViewAction");
        list.Register<PauseViewAction>("PauseViewAction");
        list.Register<SkillControlViewAction>("SkillControlViewAction");
        list.Register<EntityTipViewAction>("EntityTipViewAction");
        // From here to the end the classes come from the meta screens' headers, beginning with the
        // result screens.
        list.Register<WinViewAction>("WinViewAction");
        list.Register<LoseViewAction>("LoseViewAction");
        list.Register<AwardViewAction>("AwardViewAction");
        list.Register<NewAwardViewAction>("NewAwardViewAction");
        list.Register<ZuanshiEffectViewAction>("ZuanshiEffectViewAction");
        list.Register<ShopViewAction>("ShopViewAction");
        list.Register<SettingViewAction>("SettingViewAction");
        list.Register<LanguageViewAction>("LanguageViewAction");
        // CharViewAction, CharShowViewAction and CharacterViewAction are three different classes
        // with nearly the same name. Check the whole key when editing, since swapping two of the
        // strings still compiles.
        list.Register<CharViewAction>("CharViewAction");
        list.Register<CharShowViewAction>("CharShowViewAction");
        // A view action, so it belongs in this registry even though its name starts like the
        // talent nodes, which have a different base and their own list.
        list.Register<TalentViewAction>("TalentViewAction");
        list.Register<TaskViewAction>("TaskViewAction");
        list.Register<BaikeViewAction>("BaikeViewAction");
        list.Register<CharacterBaikeViewAction>("CharacterBaikeViewAction");
        list.Register<EnemyBaikeViewAction>("EnemyBaikeViewAction");
        list.Register<CharacterViewAction>("CharacterViewAction");
        return list;
    }();
    // The static lives until the program exits, so the returned reference stays valid and callers
    // need no copy.
    return types;
}

// The talent classes, alphabetical by class name ignoring case: the registry's order, which the
// talent-stone drops walk.
template <> const engine::ClassRegistry<BaseTalentNode> &SubTypeHelper::GetAllSubTypes<BaseTalentNode>() {
    // Built once like the view actions, but in a static of its own, so the two families never
    // share a list.
    static const engine::ClassRegistry<BaseTalentNode> types = [] {
        engine::ClassRegistry<BaseTalentNode> list;
        // Position counts here. AddCritTalent, BloodThirstyTalent and BMFSAwakeTalent stand at 0,
        // 1 and 2; a class inserted between them moves the later ones along by one for code that
        // walks the list.
        list.Register<AddCritTalent>("AddCritTalent");
        list.Register<BloodThirstyTalent>("BloodThirstyTalent");
        // Ignoring case, l comes before m, so BloodThirsty precedes BMFS. A plain ASCII sort would
        // reverse the pair, because capital M (77) is below small l (108), so it cannot be used to
        // re-sort this list.
        list.Register<BMFSAwakeTalent>("BMFSAwakeTalent");
        list.Register<CDCoolDownTalent>("CDCoolDownTalent");
        list.Register<ControlFlyTalent>("ControlFlyTalent");
        list.Register<ControlShieldTalent>("ControlShieldTalent");
        list.Register<CritSlowTalent>("CritSlowTalent");
        list.Register<DLZAwakeTalent>("DLZAwakeTalent");
        list.Register<FightingTalent>("FightingTalent");
        // Again case is ignored: i comes before l, so Fighting precedes FLZS, where byte order
        // would put the capital L first.
        list.Register<FLZSAwakeTalent>("FLZSAwakeTalent");
        list.Register<GSAwakeTalent>("GSAwakeTalent");
        list.Register<JSAwakeTalent>("JSAwakeTalent");
        list.Register<LQSAwakeTalent>("LQSAwakeTalent");
        // The second letters decide, q before r; the shorter prefix of LR plays no part.
        list.Register<LRAwakeTalent>("LRAwakeTalent");
        list.Register<QLFSAwakeTalent>("QLFSAwakeTalent");
        list.Register<QSAwakeTalent>("QSAwakeTalent");
        list.Register<RebirthTalent>("RebirthTalent");
        list.Register<RootTalent>("RootTalent");
        list.Register<SelfCureTalent>("SelfCureTalent");
        list.Register<SneerTalent>("SneerTalent");
        list.Register<YGWLAwakeTalent>("YGWLAwakeTalent");
        list.Register<ZHSAwakeTalent>("ZHSAwakeTalent");
        return list;
    }();
    return types;
}
