/*
 * Registers the view layer's panels, views, containers and animations in the registry the caller
 * supplies. Types built on BaseSwitchViewAnim go through one helper, which adds their shared field
 * and hands back the builder so that each type can chain its own fields after it.
 */
#include "ui/framework/viewComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/tween/TweenAnimation.h"
#include "ui/framework/BaseView.h"
#include "ui/framework/BindPersistViewContainer.h"
#include "ui/framework/BindSectionViewContainer.h"
#include "ui/framework/ConfirmationUI.h"
#include "ui/framework/NoneRotateViewAnim.h"
#include "ui/framework/NoneSwitchViewAnim.h"
#include "ui/framework/NormalAlphaViewAnim.h"
#include "ui/framework/NormalSwitchViewAnim.h"
#include "ui/framework/PopupViewBaseAnim.h"
#include "ui/framework/PopupViewSpringAnim.h"
#include "ui/framework/QuickUseViewAnim.h"
#include "ui/framework/RVUIPanel.h"
#include "ui/framework/ViewTweenAnimation.h"

namespace {

// T must derive from BaseSwitchViewAnim, since the field is given as a pointer to that class's
// member. Putting it here means a new switch animation cannot be registered through the helper
// without _KMViewAnimType.
template <class T>
engine::ComponentTypeBuilder<T> RegisterSwitchAnim(engine::ComponentRegistry &registry, const char *name) {
    auto builder = registry.Register<T>(name);
    builder.Field("_KMViewAnimType", &BaseSwitchViewAnim::_KMViewAnimType);
    return builder;
}

} // namespace

void RegisterViewComponents(engine::ComponentRegistry &registry) {
    registry.Register<RVUIPanel>("RVUIPanel")
        .Field("_IsKeepSectionView", &RVUIPanel::_IsKeepSectionView)
        .Field("NotDestroyOnLoad", &RVUIPanel::NotDestroyOnLoad)
        .Field("ViewShowName", &RVUIPanel::ViewShowName)
        .Field("_ShowViewDelay", &RVUIPanel::_ShowViewDelay);
    // The view bases go in from the root down: BaseView, then BasePopupView on it, then
    // ConfirmationUI on that. Only BaseView lists a field.
    registry.Register<BaseView>("BaseView").Field("_isUnloadOnClose", &BaseView::_isUnloadOnClose);
    registry.Register<BasePopupView, BaseView>("BasePopupView");
    registry.Register<ConfirmationUI, BasePopupView>("ConfirmationUI");
    registry.Register<BindPersistViewContainer>("BindPersistViewContainer")
        .Field("bindPersistentViews", &BindPersistViewContainer::bindPersistentViews);
    registry.Register<BindSectionViewContainer>("BindSectionViewContainer")
        .Field("bindSectionViews", &BindSectionViewContainer::bindSectionViews);

    RegisterSwitchAnim<NoneRotateViewAnim>(registry, "NoneRotateViewAnim");
    // The key is Duration with a capital here and on QuickUseViewAnim, but duration on
    // NormalAlphaViewAnim; each follows its own member.
    RegisterSwitchAnim<NoneSwitchViewAnim>(registry, "NoneSwitchViewAnim")
        .Field("Duration", &NoneSwitchViewAnim::Duration)
        .Field("fromScale", &NoneSwitchViewAnim::fromScale);
    RegisterSwitchAnim<NormalAlphaViewAnim>(registry, "NormalAlphaViewAnim")
        .Field("duration", &NormalAlphaViewAnim::duration);
    RegisterSwitchAnim<NormalSwitchViewAnim>(registry, "NormalSwitchViewAnim");
    RegisterSwitchAnim<QuickUseViewAnim>(registry, "QuickUseViewAnim")
        .Field("Duration", &QuickUseViewAnim::Duration)
        .Field("fromScale", &QuickUseViewAnim::fromScale);
    RegisterSwitchAnim<PopupViewBaseAnim>(registry, "PopupViewBaseAnim");
    RegisterSwitchAnim<PopupViewSpringAnim>(registry, "PopupViewSpringAnim");
    // Does not use the helper because its _KMViewAnimType is a member of its own: it derives from
    // engine::TweenAnimation, not from BaseSwitchViewAnim.
    registry.Register<ViewTweenAnimation, engine::TweenAnimation>("ViewTweenAnimation")
        .Field("_KMViewAnimType", &ViewTweenAnimation::_KMViewAnimType);
}
