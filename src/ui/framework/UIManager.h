#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/IBaseEventAction.h"
#include "core/Stack.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "ui/framework/ViewInfo.h"
#include "ui/framework/ViewTemplate.h"
#include "ui/framework/popupViewTypes.h"
#include "ui/framework/uiManagerLabelTypes.h"

namespace engine {
class Camera;
class GameObject;
class Texture;
class Transform;
} // namespace engine
class BindPersistViewContainer;
class BindSectionViewContainer;
class RVUIPanel;

// The view manager, on "UIMainRoot" (Main adds it at start-up). It creates views under
// "MainCanvas/Root" from their templates ("UI/" + name, or a scene object of that name), shows
// them with their panel's bring-in and hides them with the bring-back, calling the view's hooks
// (BaseView). A closed view is kept inactive in the closed-view cache and reused.
//
// The game uses the persistent views only; the view and popup stacks, the section views, the
// companion views, the loading overlay and the confirmation popups are the rest of the framework.
// Forwarders to the world-anchored label manager are declared at the end, beside their own file.
class UIManager : public engine::Component, public IBaseEventAction {
public:
    enum class VIEW_TYPE { VIEW = 0, POPUP = 1, PERSISTENT_VIEW = 2 };
    using ViewInfoPtr = std::shared_ptr<ViewInfo>;
    using TextureCache = std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>>;
    using PopupCallback = std::function<void(CALLBACK_BUTTON, const std::any &)>;
    using OptionalText = std::optional<std::string>;

    // The scene name of the world-anchored label root, filled into _UI_Root when it exists.
    static constexpr const char *kLabelRootName = "WorldLabelCanvas";
    // Numbers the ViewInfo records; wraps to 0 at the largest 32-bit signed value.
    static inline int viewIdTicks = 0;
    // The views' texture caches (BaseView); empty in this game.
    static inline TextureCache G_ViewHttpTexturesTempCache;
    static inline TextureCache G_ViewPersistentClearCache;
    // Separate from the template and closed-view caches; nothing assigns them.
    std::optional<std::map<std::string, engine::Handle<engine::GameObject>>> AllSceneViewsOriginPool;
    std::optional<std::vector<engine::Handle<engine::GameObject>>> CloseViewObjCachePoolList;

    // The creation step: finds the canvases, the label root, the UI camera and the side markers.
    void Awake() override;

    // Persistent views. Show creates the view on first use (or takes it back from the caches),
    // registers it and shows it; null (logged) on failure. Hide starts the bring-back and
    // unregisters the name at once; nothing for a name that is not registered and shown.
    engine::GameObject *ShowPersistentView(std::string_view name, bool isBack);
    void HidePersistentView(std::string_view name);
    // The view object of a registered view, or null.
    engine::GameObject *GetPersistentView(std::string_view name) const;
    bool IsPersistentViewShow(std::string_view name) const { return CheckPersistViewExist(name); }
    bool CheckPersistViewExist(std::string_view name) const;
    void RemovePersistentView(std::string_view name);
    void ClearPersistentView() { _persistentDict.clear(); }
    // Hides a registered view but keeps it registered; returns the name, or "" when not shown.
    std::string HidePersistentViewWithoutRemove(std::string_view name);

    // The template cache. Each returns the entry filed under the template's own name, or null.
    const ViewTemplate *CacheView(std::string_view name);
    const ViewTemplate *CacheView(std::shared_ptr<engine::Template> prefab);
    const ViewTemplate *CacheView(engine::GameObject *prefab);
    void CacheViewWithActiveFasle(std::string_view name);
    bool HasCachedTemplate(std::string_view name) const { return _allSceneViewsOriginPool.count(name) > 0; }

    // Repeats the creation step and forgets the stacks, the registrations and the templates.
    void ReInit();
    void AddObjToMainCanvas(engine::GameObject *obj, float scale);
    void ShowDialogPlayer() {}
    void Init() {}
    void SetUIRootAdapter() {}
    engine::Camera *UICamera() const;

    // View and popup stacks.
    ViewInfoPtr OpenView(std::string_view name, std::string_view viewTitleName = {}, bool keepShowPrevious = false,
                         bool lastViewRemove = false);
    ViewInfoPtr OpenPopup(std::string_view name, std::string_view viewTitleName = {}, bool keepShowPrevious = false,
                          bool lastViewRemove = false);
    void CloseView();
    void ClosePopup();
    void CloseViewWithoutOpen(VIEW_TYPE viewType);
    void CloseAllViews();
    void CloseAllPopups();
    void CloseToView(std::string_view name);
    void CloseToPopup(std::string_view name);
    ViewInfoPtr GetTopStackView() const;
    int GetTopViewId() const;
    void AddStackViewInfo(ViewInfoPtr info);
    int TotalViewsOnStack() const { return static_cast<int>(_views.size()); }
    bool HasViewOpen() const { return !_views.empty(); }
    bool HasPopupOpen() const { return !_popups.empty(); }
    bool CheckViewExist(std::string_view name) const;
    bool CheckSectionViewExist(std::string_view name) const { return _sectionDict.count(name) > 0; }
    RVUIPanel *GetInSceneView(std::string_view viewName) const;
    RVUIPanel *GetActiveView() const;
    engine::GameObject *GetInScenePopup(std::string_view popupName) const;
    engine::GameObject *GetActivePopup() const;
    bool IsViewShow(std::string_view viewName) const;
    bool IsViewShowingAnim() const;
    void UnBlockUiIfNeeded() {}

    // Section views: views parented into another view.
    engine::GameObject *ShowSectionView(engine::GameObject *sectionParent, std::string_view name);
    engine::GameObject *AddSectionView(std::string_view name);
    void HideSectionView(std::string_view name);
    std::string HideSectionViewWithoutRemove(std::string_view name);
    void RemoveSectionView(std::string_view name);
    bool IsSectionViewShow(std::string_view name) const { return CheckSectionViewExist(name); }
    void ClearSectionView() { _sectionDict.clear(); }
    void ShowMutexSectionView(std::string_view showName, std::string_view mutexName,
                              std::string_view bindViewNameIfhas);

    // Companion views of a stacked view.
    void ShowBindViewPanel(BindPersistViewContainer *bindPanel);
    void ShowBindSectionViewPanel(RVUIPanel *panel, BindSectionViewContainer *bindPanel);

    // The loading overlay ("LoadingView").
    engine::GameObject *ShowLoadingUI();
    void HideLoadingUI();

    // Confirmation popups on the popup stack ("ConfirmationView", "ConfirmationCloseView").
    engine::GameObject *ShowConfirmationOkCancel(const OptionalText &title, const OptionalText &subtitle,
                                                 bool isEnableBlocker, PopupView_Type popupType,
                                                 const OptionalText &okLabel, const OptionalText &cancelLabel,
                                                 PopupCallback callback, float rootYPosition = 0.0f);
    void ShowConfirmationOkCancelClose(const OptionalText &title, const OptionalText &subtitle, bool isEnableBlocker,
                                       PopupView_Type popupType, const OptionalText &okLabel,
                                       const OptionalText &cancelLabel, PopupCallback callback);

    // Maintenance and leftovers.
    void ClearAllSceneView();
    void ClearAllSceneViewsOriginPool();
    void HahaTest(const std::function<void(engine::GameObject *)> &callback);
    engine::Sequence StartTestView();

    // Carried from the observer interface; the manager is never registered on the bus.
    void HandleNotification(const NotificationData &notification) override { (void)notification; }
    std::vector<std::string> ListNotificationString() override { return {}; }

    // State, for tests and tools.
    const std::map<std::string, ViewInfoPtr, std::less<>> &persistentDict() const { return _persistentDict; }
    const std::map<std::string, ViewInfoPtr, std::less<>> &sectionDict() const { return _sectionDict; }
    const Lattice::Collections::Stack<ViewInfoPtr> &views() const { return _views; }
    const Lattice::Collections::Stack<ViewInfoPtr> &popups() const { return _popups; }
    const std::vector<engine::Handle<engine::GameObject>> &closeViewObjCachePoolList() const {
        return _closeViewObjCachePoolList;
    }
    engine::GameObject *CanvasRoot() const { return _CanvasRoot.Get(); }
    engine::GameObject *MainCanvas() const { return _MainCanvas.Get(); }
    engine::Transform *FrontCanvas() const { return _FrontCanvas.Get(); }
    engine::GameObject *UI_Root() const { return _UI_Root.Get(); }


    // World-anchored labels and bars: forwarders to Label3DManager, bodies in UIManagerLabels.cpp.
    engine::GameObject *Show3DLabel(ELabel3DType labelType, engine::Camera *game3DCamera,
                                    engine::GameObject *positionObj, const engine::Vector3 &offset,
                                    std::string_view content, const engine::Color &labelColor);
    engine::GameObject *ShowProgress(int64_t progressId, EProgress3DType proType, engine::Camera *game3DCamera,
                                     engine::GameObject *positionObj, const engine::Vector3 &offset, float content,
                                     std::string_view playerName, EHeroType heroType, std::string_view titleName);
    DirectionUI3D *ShowDirectionUI(engine::Camera *gameCamera, engine::Transform *targetAnchor);
    DirectionUI3D *ShowDirectionGoUI(engine::Camera *gameCamera, engine::Transform *targetAnchor);
    // Always a pickup bar, whatever the kind.
    engine::GameObject *Show2dProgress(EProgress3DType proType, float durTime);

private:
    using Registry = std::map<std::string, ViewInfoPtr, std::less<>>;
    // Starts the bring-back of a registered, shown view and drops its registration at once.
    void HideRegistered(Registry &registry, std::string_view name, const char *registryName);
    void Create();
    engine::GameObject *AddPersistentView(std::string_view name, bool isBack);
    engine::GameObject *CreateView(std::string_view name, bool isSectionView);
    void RemoveView(std::string_view name) { _allSceneViewsOriginPool.erase(std::string(name)); }
    // Starts the bring-in (hooks as the persistent views have them) and OnOpen, or ReOpen.
    void ShowRecord(const ViewInfoPtr &record);
    void ViewBringCloseBack(ViewInfoPtr bringBackView, std::function<void()> animEndCallback);
    void ViewCloseBack(const ViewInfoPtr &backViewPanelInfo);
    void AddToCloseCache(engine::GameObject *obj);
    void RemoveFromCloseCache(engine::GameObject *obj);
    engine::GameObject *FindTemplateInScene(std::string_view name) const;
    ViewInfoPtr OpenStackInternal(std::string_view name, VIEW_TYPE viewType, std::string_view viewTitleName,
                                  bool keepShowPrevious, bool lastViewRemove, bool enableBlocker);
    void CloseStackInternal(VIEW_TYPE viewType);
    void CloseToInternal(std::string_view name, VIEW_TYPE viewType);
    ViewInfoPtr StackToView(std::string_view name, bool containSelf);
    static void SendRequests(const ViewInfoPtr &record, bool logEach);
    static void SendJoystickState(bool active);
    Lattice::Collections::Stack<ViewInfoPtr> *StackOf(VIEW_TYPE viewType);

    engine::Handle<engine::GameObject> _CanvasRoot;
    engine::Handle<engine::Transform> _FrontCanvas;
    engine::Handle<engine::GameObject> _MainCanvas;
    engine::Handle<engine::GameObject> _UI_Root;
    engine::Handle<engine::GameObject> _loadingUI;
    engine::Handle<engine::Camera> _uiCamera;
    engine::Handle<engine::Transform> _leftTrans;
    engine::Handle<engine::Transform> _rightTrans;
    Lattice::Collections::Stack<ViewInfoPtr> _views;
    Lattice::Collections::Stack<ViewInfoPtr> _popups;
    Registry _persistentDict;
    Registry _sectionDict;
    std::map<std::string, ViewTemplate, std::less<>> _allSceneViewsOriginPool;
    std::vector<engine::Handle<engine::GameObject>> _closeViewObjCachePoolList;
    std::vector<std::string> _tempDictViewsName;
};
