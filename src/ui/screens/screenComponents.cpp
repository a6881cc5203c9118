#include "ui/screens/screenComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/HButton.h"
#include "ui/framework/BaseView.h"
#include "ui/screens/flow/HintInfoItem.h"
#include "ui/screens/flow/NewHintTipsView.h"
#include "ui/screens/flow/StoryView.h"
#include "ui/screens/flow/StrategyTipsView.h"
#include "ui/screens/flow/TeachMoveView.h"

void RegisterScreenComponents(engine::ComponentRegistry &registry) {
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
    registry.Register<TeachMoveView, BaseView>("TeachMoveView")
        .Field("targetPosition", &TeachMoveView::targetPosition)
        .Field("moveImage", &TeachMoveView::moveImage)
        .Field("targetImage", &TeachMoveView::targetImage)
        .Field("titleText", &TeachMoveView::titleText)
        .Field("targetTransform", &TeachMoveView::targetTransform);
    registry.Register<StrategyTipsView, BaseView>("StrategyTipsView")
        .Field("title", &StrategyTipsView::title)
        .Field("discription", &StrategyTipsView::discription)
        .Field("numberText", &StrategyTipsView::numberText)
        .Field("nextBtn", &StrategyTipsView::nextBtn)
        .Field("lastBtn", &StrategyTipsView::lastBtn)
        .Field("okBtn", &StrategyTipsView::okBtn)
        .Field("lastNullImage", &StrategyTipsView::lastNullImage)
        .Field("nextNullImage", &StrategyTipsView::nextNullImage);
    registry.Register<NewHintTipsView, BaseView>("NewHintTipsView").Field("LevelTime", &NewHintTipsView::LevelTime);
    registry.Register<HintInfoItem>("HintInfoItem")
        .Field("_Speed", &HintInfoItem::_Speed)
        .Field("_FadeInDuration", &HintInfoItem::_FadeInDuration)
        .Field("_FadeOutDuration", &HintInfoItem::_FadeOutDuration);
}
