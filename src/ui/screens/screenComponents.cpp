/*
 * Fills the component registry with the screens of the game, so that each type can be found by a
 * text name and its members by text keys. The start, level, story, loading and battle screens are
 * registered directly; six helper functions add further groups to the same registry, which is
 * passed on by reference. Each registration stands alone: a chain of Field calls ties keys to
 * member pointers of one type, and no result is kept. Most types here have BaseView as their base,
 * while MainView and the parts used inside views are registered without one.
 */
#include "ui/screens/screenComponents.h"

#include "effects/BlinkCom.h"
#include "effects/LiuxingCom.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/BaseView.h"
#include "ui/framework/HButton.h"
#include "ui/screens/battle/ArmsControlView.h"
#include "ui/screens/battle/JingshiView.h"
#include "ui/screens/battle/popupComponents.h"
#include "ui/screens/flow/EnterView.h"
#include "ui/screens/flow/GameView.h"
#include "ui/screens/flow/HintInfoItem.h"
#include "ui/screens/flow/LevelContainer.h"
#include "ui/screens/flow/LevelItem.h"
#include "ui/screens/flow/LoadingView.h"
#include "ui/screens/flow/MainView.h"
#include "ui/screens/flow/NewHintTipsView.h"
#include "ui/screens/flow/StoryView.h"
#include "ui/screens/flow/StrategyTipsView.h"
#include "ui/screens/flow/TeachMoveView.h"
#include "ui/screens/meta/resultComponents.h"
// The pause screen and the dormant panels.
#include "ui/screens/battle/EntityTipView.h"
#include "ui/screens/battle/PauseView.h"
#include "ui/screens/battle/SkillControlView.h"
#include "ui/screens/meta/baikeComponents.h"

// The shop, the settings and the language choice.
#include "ui/screens/meta/shopScreenComponents.h"

// The character screen and the new-character showcase.
#include "ui/screens/meta/charScreenComponents.h"
// The talent and task screens.
#include "ui/screens/meta/talentTaskComponents.h"

// The single entry point for all screen registrations. A new screen group needs its helper called
// from here, or its types stay out of the registry as far as this function goes. The key and the
// member name are the same word throughout; the compiler checks only the member, so renaming a
// member with its key also changes the name that templates must use.
void RegisterScreenComponents(engine::ComponentRegistry &registry) {
    // Unlike the other screens, MainView is registered without BaseView as its base. Adding the
    // base here would be right only if the class itself derived from it.
    registry.Register<MainView>("MainView")
        .Field("bgImage", &MainView::bgImage)
        .Field("logoImage", &MainView::logoImage)
        .Field("lerpTime", &MainView::lerpTime)
        .Field("waitTime", &MainView::waitTime);
    // The logo pictures are ten separate fields, one per language, and not a list. A further
    // language therefore needs a new member in EnterView and a new line here. The keys follow the
    // members' own wording, such as germanyImage and franceImage beside japaneseImage, so they
    // cannot be derived from one pattern.
    registry.Register<EnterView, BaseView>("EnterView")
        .Field("pos1", &EnterView::pos1)
        .Field("pos2", &EnterView::pos2)
        .Field("pos3", &EnterView::pos3)
        .Field("pos4", &EnterView::pos4)
        .Field("bgRectTransform", &EnterView::bgRectTransform)
        .Field("okBtn", &EnterView::okBtn)
        .Field("liuxingList", &EnterView::liuxingList)
        .Field("curve", &EnterView::curve)
        .Field("duration", &EnterView::duration)
        .Field("icon", &EnterView::icon)
        .Field("startBtn", &EnterView::startBtn)
        .Field("sky1", &EnterView::sky1)
        .Field("donghua", &EnterView::donghua)
        .Field("chineseImage", &EnterView::chineseImage)
        .Field("englishImage", &EnterView::englishImage)
        .Field("fanwenImage", &EnterView::fanwenImage)
        .Field("japaneseImage", &EnterView::japaneseImage)
        .Field("germanyImage", &EnterView::germanyImage)
        .Field("koreaImage", &EnterView::koreaImage)
        .Field("russianImage", &EnterView::russianImage)
        .Field("portugueseImage", &EnterView::portugueseImage)
        .Field("franceImage", &EnterView::franceImage)
        .Field("spanishImage", &EnterView::spanishImage)
        .Field("midu", &EnterView::midu);
    // There are five chapter buttons but only one container field, levelContainer1; its number is
    // part of the key and does not stand for a series here. The reward fields from jiangliBG to
    // jinbiList have the same names as those of ZuanshiEffectView, yet they belong to GameView's
    // own members and have to be filled separately.
    registry.Register<GameView, BaseView>("GameView")
        .Field("chapter1Btn", &GameView::chapter1Btn)
        .Field("chapter2Btn", &GameView::chapter2Btn)
        .Field("chapter3Btn", &GameView::chapter3Btn)
        .Field("chapter4Btn", &GameView::chapter4Btn)
        .Field("chapter5Btn", &GameView::chapter5Btn)
        .Field("levelContainer1", &GameView::levelContainer1)
        .Field("firstTipCom", &GameView::firstTipCom)
        .Field("characterBtn", &GameView::characterBtn)
        .Field("talentBtn", &GameView::talentBtn)
        .Field("shopBtn", &GameView::shopBtn)
        .Field("taskBtn", &GameView::taskBtn)
        .Field("settingBtn", &GameView::settingBtn)
        .Field("baikeBtn", &GameView::baikeBtn)
        .Field("jinbiBtn", &GameView::jinbiBtn)
        .Field("zuanshiBtn", &GameView::zuanshiBtn)
        .Field("xinghunText", &GameView::xinghunText)
        .Field("monengText", &GameView::monengText)
        .Field("videoBtn", &GameView::videoBtn)
        .Field("videoAnimator", &GameView::videoAnimator)
        .Field("newTeachText", &GameView::newTeachText)
        .Field("fengText", &GameView::fengText)
        .Field("huoText", &GameView::huoText)
        .Field("bingText", &GameView::bingText)
        .Field("tuText", &GameView::tuText)
        .Field("comingsoonText", &GameView::comingsoonText)
        .Field("jiangliBG", &GameView::jiangliBG)
        .Field("zuanshiJiangliText", &GameView::zuanshiJiangliText)
        .Field("jinbiJiangliText", &GameView::jinbiJiangliText)
        .Field("zuanshiList", &GameView::zuanshiList)
        .Field("jinbiList", &GameView::jinbiList);
    // The twelve level items are single numbered fields, so the number in the key must agree with
    // the number in the member: swapping two of them would still build if their types match, and
    // would exchange the levels' places. The five difficulties each take three fields, a button, a
    // ChoseImage and a LockImage, 15 in all. A sixth difficulty would need all three.
    registry.Register<LevelContainer>("LevelContainer")
        .Field("tipCom", &LevelContainer::tipCom)
        .Field("levelItem1", &LevelContainer::levelItem1)
        .Field("levelItem2", &LevelContainer::levelItem2)
        .Field("levelItem3", &LevelContainer::levelItem3)
        .Field("levelItem4", &LevelContainer::levelItem4)
        .Field("levelItem5", &LevelContainer::levelItem5)
        .Field("levelItem6", &LevelContainer::levelItem6)
        .Field("levelItem7", &LevelContainer::levelItem7)
        .Field("levelItem8", &LevelContainer::levelItem8)
        .Field("levelItem9", &LevelContainer::levelItem9)
        .Field("levelItem10", &LevelContainer::levelItem10)
        .Field("levelItem11", &LevelContainer::levelItem11)
        .Field("levelItem12", &LevelContainer::levelItem12)
        .Field("normalBtn", &LevelContainer::normalBtn)
        .Field("middleBtn", &LevelContainer::middleBtn)
        .Field("hardBtn", &LevelContainer::hardBtn)
        .Field("hard2Btn", &LevelContainer::hard2Btn)
        .Field("hard3Btn", &LevelContainer::hard3Btn)
        .Field("normalChoseImage", &LevelContainer::normalChoseImage)
        .Field("middleChoseImage", &LevelContainer::middleChoseImage)
        .Field("hardChoseImage", &LevelContainer::hardChoseImage)
        .Field("hard2ChoseImage", &LevelContainer::hard2ChoseImage)
        .Field("hard3ChoseImage", &LevelContainer::hard3ChoseImage)
        .Field("normalLockImage", &LevelContainer::normalLockImage)
        .Field("middleLockImage", &LevelContainer::middleLockImage)
        .Field("hardLockImage", &LevelContainer::hardLockImage)
        .Field("hard2LockImage", &LevelContainer::hard2LockImage)
        .Field("hard3LockImage", &LevelContainer::hard3LockImage)
        .Field("newTeachText", &LevelContainer::newTeachText);
    // The link between container and item is registered on both sides: LevelContainer names its
    // items, and each item names its levelContainer. Both ends are separate fields, so setting one
    // does not set the other.
    registry.Register<LevelItem>("LevelItem")
        .Field("star1", &LevelItem::star1)
        .Field("star2", &LevelItem::star2)
        .Field("star3", &LevelItem::star3)
        .Field("passImage", &LevelItem::passImage)
        .Field("btn", &LevelItem::btn)
        .Field("level", &LevelItem::level)
        .Field("levelContainer", &LevelItem::levelContainer);
    // The portraits are one field per figure: eleven with the ending _Icon and four bosses without
    // it. The spoken text is split into contentCharacter and contentEnemy. A new figure needs its
    // own member and key, as nothing here is a list that could simply grow.
    registry.Register<StoryView, BaseView>("StoryView")
        .Field("nextBtn", &StoryView::nextBtn)
        .Field("pc_Icon", &StoryView::pc_Icon)
        .Field("pc_dilong_Icon", &StoryView::pc_dilong_Icon)
        .Field("pc_tianlong_Icon", &StoryView::pc_tianlong_Icon)
        .Field("shooter_Icon", &StoryView::shooter_Icon)
        .Field("sniper_Icon", &StoryView::sniper_Icon)
        .Field("master_Icon", &StoryView::master_Icon)
        .Field("zhaohuanshi_Icon", &StoryView::zhaohuanshi_Icon)
        .Field("lieren_Icon", &StoryView::lieren_Icon)
        .Field("longqishi_Icon", &StoryView::longqishi_Icon)
        .Field("yuanguwuling_Icon", &StoryView::yuanguwuling_Icon)
        .Field("qilongfashi_Icon", &StoryView::qilongfashi_Icon)
        .Field("fengmoBoss", &StoryView::fengmoBoss)
        .Field("huomoBoss", &StoryView::huomoBoss)
        .Field("bingmoBoss", &StoryView::bingmoBoss)
        .Field("tumoBoss", &StoryView::tumoBoss)
        .Field("contentCharacter", &StoryView::contentCharacter)
        .Field("contentEnemy", &StoryView::contentEnemy);
    // Three keys begin with the same word, targetPosition, targetImage and targetTransform, and
    // each goes to a different member. They are easy to mix up when a template is edited, so
    // compare the whole key.
    registry.Register<TeachMoveView, BaseView>("TeachMoveView")
        .Field("targetPosition", &TeachMoveView::targetPosition)
        .Field("moveImage", &TeachMoveView::moveImage)
        .Field("targetImage", &TeachMoveView::targetImage)
        .Field("titleText", &TeachMoveView::titleText)
        .Field("targetTransform", &TeachMoveView::targetTransform);
    // Each direction has two fields, a button and a NullImage: nextBtn goes with nextNullImage,
    // and lastBtn with lastNullImage. Keep both pairs complete when one of them changes.
    registry.Register<StrategyTipsView, BaseView>("StrategyTipsView")
        .Field("title", &StrategyTipsView::title)
        .Field("discription", &StrategyTipsView::discription)
        .Field("numberText", &StrategyTipsView::numberText)
        .Field("nextBtn", &StrategyTipsView::nextBtn)
        .Field("lastBtn", &StrategyTipsView::lastBtn)
        .Field("okBtn", &StrategyTipsView::okBtn)
        .Field("lastNullImage", &StrategyTipsView::lastNullImage)
        .Field("nextNullImage", &StrategyTipsView::nextNullImage);
    // The spelling of the keys is uneven and has to stay as it is: firstbackBtn has a small b,
    // while secondBackBtn has a capital one. jiaoxueText and jiaoxue1Text are likewise two
    // different fields. Making a key look regular here without changing the templates as well
    // would cut the link to that member. Each door has a target field of its own, while doorCurve
    // and duration exist once for the view.
    registry.Register<LoadingView, BaseView>("LoadingView")
        .Field("leftDoor", &LoadingView::leftDoor)
        .Field("rightDoor", &LoadingView::rightDoor)
        .Field("leftDoorTarget", &LoadingView::leftDoorTarget)
        .Field("rightDoorTarget", &LoadingView::rightDoorTarget)
        .Field("doorCurve", &LoadingView::doorCurve)
        .Field("duration", &LoadingView::duration)
        .Field("firstNewTeachTrans", &LoadingView::firstNewTeachTrans)
        .Field("secondNewTeachTrans", &LoadingView::secondNewTeachTrans)
        .Field("firstNextBtn", &LoadingView::firstNextBtn)
        .Field("firstbackBtn", &LoadingView::firstbackBtn)
        .Field("secondNextBtn", &LoadingView::secondNextBtn)
        .Field("secondBackBtn", &LoadingView::secondBackBtn)
        .Field("jiaoxueText", &LoadingView::jiaoxueText)
        .Field("title1Text", &LoadingView::title1Text)
        .Field("zhujuecaozuoText", &LoadingView::zhujuecaozuoText)
        .Field("shifangjinengText", &LoadingView::shifangjinengText)
        .Field("baoweishuijingText", &LoadingView::baoweishuijingText)
        .Field("guyongshouweiText", &LoadingView::guyongshouweiText)
        .Field("jiaoxue1Text", &LoadingView::jiaoxue1Text)
        .Field("title2Text", &LoadingView::title2Text)
        .Field("qiehuanshouweiText", &LoadingView::qiehuanshouweiText)
        .Field("qiehuanyingxiongText", &LoadingView::qiehuanyingxiongText)
        .Field("jihuoText", &LoadingView::jihuoText)
        .Field("image", &LoadingView::image)
        .Field("real", &LoadingView::real);
    // btns is one field for the whole group of buttons, whereas the tutorial parts are named one
    // by one. cureTeachImage and newTeachCure differ in word order only slightly, but lead to two
    // members.
    registry.Register<ArmsControlView, BaseView>("ArmsControlView")
        .Field("btns", &ArmsControlView::btns)
        .Field("newTeachBg", &ArmsControlView::newTeachBg)
        .Field("zhujueNewTeachImage", &ArmsControlView::zhujueNewTeachImage)
        .Field("newTeachZhujueSkill", &ArmsControlView::newTeachZhujueSkill)
        .Field("cureTeachImage", &ArmsControlView::cureTeachImage)
        .Field("newTeachCure", &ArmsControlView::newTeachCure);
    // The drops are three separate fields: dropObject, which carries no kind in its name, and one
    // each for Tianfushi and Xunzhang. valueText and boValueText are also distinct, so a key
    // without its prefix would reach the wrong text.
    registry.Register<JingshiView, BaseView>("JingshiView")
        .Field("valueText", &JingshiView::valueText)
        .Field("boValueText", &JingshiView::boValueText)
        .Field("pauseBtn", &JingshiView::pauseBtn)
        .Field("nextSpawnBtn", &JingshiView::nextSpawnBtn)
        .Field("nextSpawnText", &JingshiView::nextSpawnText)
        .Field("noadPosition", &JingshiView::noadPosition)
        .Field("dropObject", &JingshiView::dropObject)
        .Field("dropTianfushiObject", &JingshiView::dropTianfushiObject)
        .Field("dropXunzhangObject", &JingshiView::dropXunzhangObject)
        .Field("bossWarningObj", &JingshiView::bossWarningObj);
    // The one key here starts with a capital letter, unlike the view fields above, and must be
    // written that way.
    registry.Register<NewHintTipsView, BaseView>("NewHintTipsView").Field("LevelTime", &NewHintTipsView::LevelTime);
    // The leading underscores belong to the keys just as they do to the members. The item is
    // registered without BaseView, separately from NewHintTipsView, and its speed and fade times
    // are set on the item itself.
    registry.Register<HintInfoItem>("HintInfoItem")
        .Field("_Speed", &HintInfoItem::_Speed)
        .Field("_FadeInDuration", &HintInfoItem::_FadeInDuration)
        .Field("_FadeOutDuration", &HintInfoItem::_FadeOutDuration);
    // The result screens and the reward popups.
    RegisterResultComponents(registry);

    // The pause screen and the dormant panels.
    registry.Register<PauseView, BaseView>("PauseView")
        .Field("musicBtn", &PauseView::musicBtn)
        .Field("soundBtn", &PauseView::soundBtn)
        .Field("backBtn", &PauseView::backBtn)
        .Field("replayBtn", &PauseView::replayBtn)
        .Field("continueBtn", &PauseView::continueBtn);
    // Registered with a name and a base but no fields: the type becomes known to the registry, and
    // a template has no member of its own to fill. A member added to the class later needs a Field
    // call here before it can be set by name.
    registry.Register<SkillControlView, BaseView>("SkillControlView");
    // disc and discTitle are two fields, one key being the beginning of the other, so a partial
    // match is not enough to tell them apart.
    registry.Register<EntityTipView, BaseView>("EntityTipView")
        .Field("entityName", &EntityTipView::entityName)
        .Field("entityIcon", &EntityTipView::entityIcon)
        .Field("discTitle", &EntityTipView::discTitle)
        .Field("disc", &EntityTipView::disc)
        .Field("okBtn", &EntityTipView::okBtn);
    // The battle popups and the career tutorials.
    RegisterPopupComponents(registry);
    // The encyclopedia and the character list.
    RegisterBaikeComponents(registry);
    // The shop, the settings and the language choice.
    RegisterShopScreenComponents(registry);
    // The character screen and the new-character showcase.
    RegisterCharScreenComponents(registry);
    // The talent and task screens.
    RegisterTalentTaskComponents(registry);
}
