/*
 * Registers the win, lose, award and diamond-effect views with the component registry, each with
 * BaseView as its base and a list of named fields. The names are given as strings apart from the
 * C++ members, so renaming a member does not change the name it is registered under. The win and
 * lose views share their common fields through ResultFields, while the others list all of theirs
 * here.
 */
#include "ui/screens/meta/resultComponents.h"

#include "effects/TestImageEffectGrey.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/HButton.h"
#include "ui/screens/meta/AwardView.h"
#include "ui/screens/meta/LoseView.h"
#include "ui/screens/meta/NewAwardView.h"
#include "ui/screens/meta/WinView.h"
#include "ui/screens/meta/ZuanshiEffectView.h"

namespace {

// Adds the fields that V takes from ResultView and hands the builder back, so the caller can go on
// chaining fields of its own. A field added here reaches both WinView and LoseView.
template <class V> engine::ComponentTypeBuilder<V> ResultFields(engine::ComponentTypeBuilder<V> type) {
    return type.Field("okBtn", &ResultView::okBtn)
        .Field("bgBtn", &ResultView::bgBtn)
        .Field("reGameBtn", &ResultView::reGameBtn)
        .Field("videoBtn", &ResultView::videoBtn)
        .Field("videoText", &ResultView::videoText)
        .Field("monngText", &ResultView::monngText)
        .Field("xinghunText", &ResultView::xinghunText)
        .Field("winLogo", &ResultView::winLogo)
        .Field("winLogoEnglish", &ResultView::winLogoEnglish);
}

} // namespace

void RegisterResultComponents(engine::ComponentRegistry &registry) {
    // The shared fields go in first, then the ones that only WinView declares.
    ResultFields(registry.Register<WinView, BaseView>("WinView"))
        .Field("xunzhangImage", &WinView::xunzhangImage)
        .Field("tianfushiImage", &WinView::tianfushiImage)
        .Field("haopingTrans", &WinView::haopingTrans)
        .Field("haopingTitleText", &WinView::haopingTitleText)
        .Field("toHaopingText", &WinView::toHaopingText)
        .Field("haopingNextTimeText", &WinView::haopingNextTimeText)
        .Field("toHaopingBtn", &WinView::toHaopingBtn)
        .Field("nextTimeBtn", &WinView::nextTimeBtn);
    // LoseView has nothing to add to the shared fields, so the returned builder is not used
    // further.
    ResultFields(registry.Register<LoseView, BaseView>("LoseView"));
    // The award views have their own okBtn and do not go through ResultFields. This one registers
    // four single transforms beside tranList, whereas NewAwardView registers the list alone.
    registry.Register<AwardView, BaseView>("AwardView")
        .Field("coinCount", &AwardView::coinCount)
        .Field("trans1", &AwardView::trans1)
        .Field("trans2", &AwardView::trans2)
        .Field("trans3", &AwardView::trans3)
        .Field("trans4", &AwardView::trans4)
        .Field("tranList", &AwardView::tranList)
        .Field("watchBtn", &AwardView::watchBtn)
        .Field("watchBigBtn", &AwardView::watchBigBtn)
        .Field("okBtn", &AwardView::okBtn)
        .Field("btnText", &AwardView::btnText)
        .Field("titleText", &AwardView::titleText);
    registry.Register<NewAwardView, BaseView>("NewAwardView")
        .Field("coinCount", &NewAwardView::coinCount)
        .Field("jinbiCount", &NewAwardView::jinbiCount)
        .Field("tranList", &NewAwardView::tranList)
        .Field("watchBtn", &NewAwardView::watchBtn)
        .Field("watchBigBtn", &NewAwardView::watchBigBtn)
        .Field("okBtn", &NewAwardView::okBtn)
        .Field("btnText", &NewAwardView::btnText)
        .Field("titleText", &NewAwardView::titleText);
    // No button is registered for this view, only the background, the two reward texts and their
    // lists.
    registry.Register<ZuanshiEffectView, BaseView>("ZuanshiEffectView")
        .Field("jiangliBG", &ZuanshiEffectView::jiangliBG)
        .Field("zuanshiJiangliText", &ZuanshiEffectView::zuanshiJiangliText)
        .Field("zuanshiList", &ZuanshiEffectView::zuanshiList)
        .Field("jinbiJiangliText", &ZuanshiEffectView::jinbiJiangliText)
        .Field("jinbiList", &ZuanshiEffectView::jinbiList);
}
