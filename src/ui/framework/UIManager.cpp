/*
 * Creates, shows, hides and recycles views under one canvas root. Showing a persistent view
 * registers it by name, building it through CreateView if needed, and ShowRecord then plays the
 * bring-in. Hiding plays the bring-back and drops the registration, and when the animation ends
 * ViewCloseBack deactivates the object and either destroys it or parks it for reuse. CreateView
 * prefers an inactive existing object over a new copy, and copies come from a pool of templates
 * filled on demand. Create has to find the canvas root first, since without it no view or template
 * can be made.
 */
#include "ui/framework/UIManager.h"

#include <algorithm>

#include "core/Util.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "ui/framework/BaseView.h"
#include "ui/framework/RVUIPanel.h"

namespace {

constexpr const char *kViewAssetFolder = "UI/";

} // namespace

void UIManager::Awake() {
    Create();
}

// Runs from Awake and again from ReInit; each lookup overwrites its handle, so a second run picks
// up the scene's present objects.
void UIManager::Create() {
    engine::GameObject *root = scene().Find("UIMainRoot");
    _CanvasRoot = Lattice::Util::GetObjectExactMatch(root, "MainCanvas/Root");
    engine::Transform *front = root ? root->transform()->Find("FrontCanvas") : nullptr;
    _FrontCanvas = front;
    if (front)
        front->gameObject()->SetActive(true);
    engine::GameObject *mainCanvas = Lattice::Util::GetObjectExactMatch(root, "MainCanvas");
    _MainCanvas = mainCanvas;
    _UI_Root = scene().FindIncludingInactive(kLabelRootName);
    engine::GameObject *camera = scene().Find("UICamera");
    _uiCamera = camera ? camera->GetComponent<engine::Camera>() : nullptr;
    engine::GameObject *left = Lattice::Util::GetObjectExactMatch(mainCanvas, "LeftPos");
    engine::GameObject *right = Lattice::Util::GetObjectExactMatch(mainCanvas, "RightPos");
    _leftTrans = left ? left->transform() : nullptr;
    _rightTrans = right ? right->transform() : nullptr;
    // The one scene is never replaced, so nothing needs to survive a change of scene.
}

engine::Camera *UIManager::UICamera() const {
    return _uiCamera.Get();
}

engine::GameObject *UIManager::ShowPersistentView(std::string_view name, bool isBack) {
    if (name.empty()) {
        engine::Log::Error("The name is null ");
        return nullptr;
    }
    // isBack matters only when the view is being registered: a name already registered keeps its
    // place among its siblings.
    if (!CheckPersistViewExist(name))
        AddPersistentView(name, isBack);
    // Looked up again because AddPersistentView registers nothing when it fails.
    auto it = _persistentDict.find(name);
    if (it == _persistentDict.end()) {
        engine::Log::Error("Persistent name is not exist in prefab or bundle : " + std::string(name));
        return nullptr;
    }
    // A copy of the shared pointer keeps the record alive even if a hook called while showing
    // unregisters the name.
    ViewInfoPtr record = it->second;
    RVUIPanel *panel = record->viewPanel.Get();
    if (!panel) {
        engine::Log::Error("info != null && info.viewPanel != null && !info.viewPanel.IsShow -- " + std::string(name));
        return nullptr;
    }
    ShowRecord(record);
    return panel->gameObject();
}

void UIManager::ShowRecord(const ViewInfoPtr &record) {
    RVUIPanel *panel = record->viewPanel.Get();
    if (!panel)
        return;
    engine::GameObject *obj = panel->gameObject();
    // An object on screen must not stay in the closed-view cache, which lists objects free for
    // reuse.
    RemoveFromCloseCache(obj);
    BaseView *view = obj->GetComponent<BaseView>();
    // The animation callbacks can run after the view is destroyed, so they hold a handle and check
    // it instead of a raw pointer.
    engine::Handle<BaseView> viewHandle(view);
    if (!panel->IsShow()) {
        panel->PlayBringIn(
            panel->_ShowViewDelay,
            [viewHandle] {
                if (BaseView *v = viewHandle.Get())
                    v->OnOpenAnimStart();
            },
            [viewHandle] {
                if (BaseView *v = viewHandle.Get())
                    v->OnOpenAnimEnd();
            });
        // OnOpen is called as soon as PlayBringIn returns; a view that needs the finished
        // animation uses OnOpenAnimEnd.
        if (view)
            view->OnOpen();
    } else if (view) {
        view->ReOpen();
    }
}

engine::GameObject *UIManager::AddPersistentView(std::string_view name, bool isBack) {
    if (auto it = _persistentDict.find(name); it != _persistentDict.end()) {
        engine::GameObject *obj = it->second->viewObj();
        if (!obj) {
            engine::Log::Error("_persistentDict[name].viewPanel == null");
            return nullptr;
        }
        if (isBack)
            obj->transform()->SetAsFirstSibling();
        return obj;
    }
    engine::GameObject *obj = CreateView(name, false);
    if (!obj) {
        engine::Log::Error("viewObj is null : ");
        return nullptr;
    }
    auto *panel = obj->GetComponent<RVUIPanel>();
    if (!panel) {
        engine::Log::Error("viewPanel name : " + std::string(name) + " need RVUIPanel Script!");
        return nullptr;
    }
    // Registered only once the panel is known to exist, so a failed creation leaves no entry
    // behind.
    _persistentDict[std::string(name)] = std::make_shared<ViewInfo>(std::string(name), panel);
    if (isBack)
        obj->transform()->SetAsFirstSibling();
    return obj;
}

engine::GameObject *UIManager::CreateView(std::string_view name, bool isSectionView) {
    (void)isSectionView;
    engine::GameObject *canvasRoot = _CanvasRoot.Get();
    if (name.empty() || !canvasRoot)
        return nullptr;
    size_t slash = name.rfind('/');
    // Only the part after the last slash names the object: "Shop/ShopView" gives "ShopView", and a
    // name without a slash is used whole.
    std::string objectName(slash == std::string_view::npos ? name : name.substr(slash + 1));
    std::string notFound =
        "Create ViewName : " + std::string(name) + "is not exist in Hierarchy or Bundle, or Resources/UI !";

    // Only the root's own children are views: a namesake deeper inside another view is not one.
    engine::GameObject *viewObj = nullptr;
    for (int i = 0, n = canvasRoot->childCount(); i < n; ++i) {
        engine::GameObject *child = canvasRoot->child(i);
        // The search stops at the first child of this name. If that child is active it is in use
        // and is not taken, and the closed-view cache is tried next.
        if (child->name() == objectName) {
            if (!child->activeInHierarchy())
                viewObj = child;
            break;
        }
    }
    // Handles of destroyed objects are dropped first, because the loop below uses each one without
    // a null check.
    std::erase_if(_closeViewObjCachePoolList, [](const auto &h) { return h.Get() == nullptr; });
    for (const auto &cached : _closeViewObjCachePoolList) {
        engine::GameObject *go = cached.Get();
        if (!go->activeInHierarchy() && go->name() == name) {
            viewObj = go;
            break;
        }
    }
    if (viewObj) {
        RemoveFromCloseCache(viewObj);
    } else {
        // A scene object used as the template may have been destroyed since: look again.
        const ViewTemplate *entry = nullptr;
        // A dead entry has to be erased here, since CacheView returns null for a name that is
        // still filed.
        if (auto it = _allSceneViewsOriginPool.find(name); it != _allSceneViewsOriginPool.end()) {
            if (it->second.Exists())
                entry = &it->second;
            else
                _allSceneViewsOriginPool.erase(it);
        }
        if (!entry)
            entry = CacheView(objectName);
        if (!entry) {
            engine::Log::Error(notFound);
            return nullptr;
        }
        engine::Engine &engine = engine::Engine::Current();
        // An entry holds either a loaded asset or a handle to a scene object, and the copy is made
        // from whichever is set.
        if (entry->asset)
            viewObj = engine.Instantiate(*entry->asset, canvasRoot->transform());
        else if (engine::GameObject *original = entry->object.Get())
            viewObj = engine.Instantiate(*original, canvasRoot->transform());
    }
    if (!viewObj) {
        engine::Log::Error(notFound);
        return nullptr;
    }
    viewObj->SetName(objectName);
    // Reused objects arrive inactive, so they are switched on before the panel and view hooks run.
    if (!viewObj->activeSelf())
        viewObj->SetActive(true);
    viewObj->transform()->SetParent(canvasRoot->transform(), false);
    viewObj->transform()->SetAsLastSibling();
    // The new view has just gone last; moving the loading overlay and then DownloadingView after
    // it leaves the order view, overlay, DownloadingView.
    if (engine::GameObject *loading = _loadingUI.Get(); loading && loading->activeSelf())
        loading->transform()->SetAsLastSibling();
    if (engine::GameObject *downloading = GetPersistentView("DownloadingView"))
        downloading->transform()->SetAsLastSibling();
    // The panel is initialised before the view's hooks. A reused object goes through all of these
    // calls again, so OnCreateView can run more than once on one object.
    if (auto *panel = viewObj->GetComponent<RVUIPanel>())
        panel->Init();
    if (auto *view = viewObj->GetComponent<BaseView>()) {
        view->OnCreateView();
        view->ViewBind();
    } else {
        // A missing BaseView is logged but does not fail the creation; the object is still
        // returned.
        engine::Log::Error("viewObj : '" + std::string(name) + "' not contain BaseView Script");
    }
    return viewObj;
}

// Searches depth first and returns the first active object of that name. An inactive object hides
// its whole subtree from the search.
engine::GameObject *UIManager::FindTemplateInScene(std::string_view name) const {
    // A live view under the canvas root is never a template: copying one would copy its state in
    // the middle of an animation.
    const engine::GameObject *canvasRoot = _CanvasRoot.Get();
    // A std::function lets the lambda call itself through the captured reference.
    std::function<engine::GameObject *(engine::Transform *)> walk = [&](engine::Transform *t) -> engine::GameObject * {
        engine::GameObject *go = t->gameObject();
        if (!go->activeInHierarchy() || go == canvasRoot)
            return nullptr;
        if (go->name() == name)
            return go;
        for (engine::Transform *child : t->children())
            if (engine::GameObject *found = walk(child))
                return found;
        return nullptr;
    };
    for (engine::Transform *root : scene().rootObjects())
        if (engine::GameObject *found = walk(root))
            return found;
    return nullptr;
}

// Null also means the name is already filed, so a caller looks in the pool before calling this. A
// scene object is preferred to an asset of the same name.
const ViewTemplate *UIManager::CacheView(std::string_view name) {
    if (!_CanvasRoot.Get() || _allSceneViewsOriginPool.count(name))
        return nullptr;
    if (engine::GameObject *inScene = FindTemplateInScene(name))
        return CacheView(inScene);
    return CacheView(engine::Engine::Current().assets().Load<engine::Template>(kViewAssetFolder + std::string(name)));
}

const ViewTemplate *UIManager::CacheView(std::shared_ptr<engine::Template> prefab) {
    if (!_CanvasRoot.Get() || !prefab) {
        engine::Log::Warning("_uiRootPanel or prefab is null");
        return nullptr;
    }
    // Copied, because prefab is moved into the pool entry below while the key is still needed.
    std::string own = prefab->name();
    // try_emplace leaves an existing entry alone, so a dead one must go first. A live one stays
    // and the new prefab is ignored.
    if (auto it = _allSceneViewsOriginPool.find(own); it != _allSceneViewsOriginPool.end() && !it->second.Exists())
        _allSceneViewsOriginPool.erase(it);
    auto [it, added] = _allSceneViewsOriginPool.try_emplace(own, ViewTemplate{std::move(prefab), {}});
    (void)added;
    // Map entries do not move when others are added, so this pointer holds until the entry itself
    // is erased.
    return &it->second;
}

const ViewTemplate *UIManager::CacheView(engine::GameObject *prefab) {
    if (!_CanvasRoot.Get() || !prefab) {
        engine::Log::Warning("_uiRootPanel or prefab is null");
        return nullptr;
    }
    const std::string &own = prefab->name();
    if (auto it = _allSceneViewsOriginPool.find(own); it != _allSceneViewsOriginPool.end() && !it->second.Exists())
        _allSceneViewsOriginPool.erase(it);
    // The null asset makes CreateView copy from the object handle, which works only while that
    // scene object exists.
    auto [it, added] = _allSceneViewsOriginPool.try_emplace(own, ViewTemplate{nullptr, prefab});
    (void)added;
    return &it->second;
}

// Prepares a view ahead of use: CreateView files the template and runs the creation hooks, and the
// object is left inactive under the canvas root, where a later CreateView can pick it up.
void UIManager::CacheViewWithActiveFasle(std::string_view name) {
    if (_allSceneViewsOriginPool.count(name))
        return;
    if (engine::GameObject *obj = CreateView(name, false))
        obj->SetActive(false);
}

void UIManager::HidePersistentView(std::string_view name) { HideRegistered(_persistentDict, name, "_persistentDict"); }

void UIManager::HideRegistered(Registry &registry, std::string_view name, const char *registryName) {
    auto it = registry.find(name);
    if (it == registry.end())
        return;
    // Holds the record past the erase at the end.
    ViewInfoPtr record = it->second;
    RVUIPanel *panel = record->viewPanel.Get();
    // A panel that is not showing has nothing to bring back, and its registration is kept.
    if (panel && !panel->IsShow())
        return;
    if (panel)
        ViewBringCloseBack(record, nullptr);
    else
        engine::Log::Error(std::string(registryName) + " not contain : " + std::string(name));
    // Erasing by key rather than by iterator stays valid even if a hook has already removed the
    // entry.
    registry.erase(std::string(name));
}

// Null covers two cases: the name is not registered, or its object no longer exists.
engine::GameObject *UIManager::GetPersistentView(std::string_view name) const {
    auto it = _persistentDict.find(name);
    return it == _persistentDict.end() ? nullptr : it->second->viewObj();
}

bool UIManager::CheckPersistViewExist(std::string_view name) const {
    return _persistentDict.count(name) > 0;
}

// Only forgets the registration; the object is neither hidden nor destroyed.
void UIManager::RemovePersistentView(std::string_view name) {
    _persistentDict.erase(std::string(name));
}

void UIManager::ViewBringCloseBack(ViewInfoPtr bringBackView, std::function<void()> animEndCallback) {
    RVUIPanel *panel = bringBackView->viewPanel.Get();
    if (!panel)
        return;
    engine::Handle<BaseView> view(panel->GetComponent<BaseView>());
    // The animation can outlast the manager, so the end callback reaches it through a handle.
    engine::Handle<UIManager> self(this);
    panel->PlayBringBack(
        [view] {
            if (BaseView *v = view.Get())
                v->OnCloseAnimStart();
        },
        [view, self, record = std::move(bringBackView), done = std::move(animEndCallback)] {
            // The order is fixed: the view's own hook, then the caller's callback, then the close
            // handling, which may destroy the object. The captured record stays alive although the
            // registry has dropped it.
            if (BaseView *v = view.Get())
                v->OnCloseAnimEnd();
            if (done)
                done();
            if (UIManager *manager = self.Get())
                manager->ViewCloseBack(record);
        });
}

void UIManager::ViewCloseBack(const ViewInfoPtr &backViewPanelInfo) {
    RVUIPanel *panel = backViewPanelInfo->viewPanel.Get();
    // A panel that is showing again is no longer closing: its close handling would hide and park
    // an object that is on screen.
    if (!panel || panel->IsShow())
        return;
    engine::GameObject *obj = panel->gameObject();
    if (obj->activeInHierarchy())
        obj->SetActive(false);
    BaseView *view = obj->GetComponent<BaseView>();
    if (!view)
        return;
    view->OnClose();
    const std::string &name = backViewPanelInfo->viewName;
    bool onStack = std::any_of(_views.begin(), _views.end(), [&](const ViewInfoPtr &r) { return r->viewName == name; });
    // OnRemove means the name is no longer held by the view stack or either registry. A view that
    // was hidden but is still registered gets OnClose alone.
    if (!onStack && !_persistentDict.count(name) && !_sectionDict.count(name))
        view->OnRemove();
    if (view->_isUnloadOnClose) {
        view->OnUnload();
        // Leaves the cache before being destroyed, and the return keeps it from being parked
        // again.
        RemoveFromCloseCache(obj);
        scene().Destroy(obj);
        return;
    }
    AddToCloseCache(obj);
}

// Each object is listed at most once, however often it is closed.
void UIManager::AddToCloseCache(engine::GameObject *obj) {
    for (const auto &cached : _closeViewObjCachePoolList)
        if (cached.Get() == obj)
            return;
    _closeViewObjCachePoolList.emplace_back(obj);
}

void UIManager::RemoveFromCloseCache(engine::GameObject *obj) {
    // Handles whose objects are gone are cleared out in the same pass.
    std::erase_if(_closeViewObjCachePoolList, [obj](const auto &h) { return h.Get() == obj || h.Get() == nullptr; });
}

// No view is closed or destroyed here, and the closed-view cache is kept, so parked objects remain
// available to CreateView.
void UIManager::ReInit() {
    Create();
    _views.clear();
    _popups.clear();
    _persistentDict.clear();
    _allSceneViewsOriginPool.clear();
}

void UIManager::AddObjToMainCanvas(engine::GameObject *obj, float scale) {
    engine::GameObject *mainCanvas = _MainCanvas.Get();
    if (!obj || !mainCanvas)
        return;
    obj->transform()->SetParent(mainCanvas->transform(), false);
    // Set after the reparenting, and replaces whatever local scale the object had.
    obj->transform()->SetLocalScale({scale, scale, scale});
}
