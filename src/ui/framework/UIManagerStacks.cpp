// The view manager's stacks, section views, companion views, loading overlay, confirmation
// popups and maintenance operations. The game reaches none of them; they are the rest of the
// framework the screens are built on.
#include <algorithm>

#include "app/Main.h"
#include "app/NotificationManager.h"
#include "core/boxed.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"
#include "ui/framework/BaseView.h"
#include "ui/framework/BindPersistViewContainer.h"
#include "ui/framework/BindSectionViewContainer.h"
#include "ui/framework/ConfirmationUI.h"
#include "ui/framework/RVUIPanel.h"
#include "ui/framework/UIManager.h"

namespace {

constexpr const char *kNotSupported = "The VIEW_TYPE is not support now! ";

// Looks one level up only: the panel must sit on the direct parent of the view's object. A null
// record, a destroyed panel, a missing parent or a parent without a panel all give null.
RVUIPanel *ParentPanel(const UIManager::ViewInfoPtr &record) {
    engine::GameObject *obj = record ? record->viewObj() : nullptr;
    engine::GameObject *parent = obj ? obj->parent() : nullptr;
    return parent ? parent->GetComponent<RVUIPanel>() : nullptr;
}

} // namespace

// Gives null for a type that is neither VIEW nor POPUP. The callers that take a type from outside
// test for that before they touch the stack.
Lattice::Collections::Stack<UIManager::ViewInfoPtr> *UIManager::StackOf(VIEW_TYPE viewType) {
    switch (viewType) {
    case VIEW_TYPE::VIEW:
        return &_views;
    case VIEW_TYPE::POPUP:
        return &_popups;
    default:
        return nullptr;
    }
}

void UIManager::SendJoystickState(bool active) {
    if (NotificationManager *bus = Main::GetNotificationManager())
        bus->SendNotification("SetJoystickActiveState", NotificationArgs{active});
}

// Sends the record's stored notifications in the order they were added. The record must not be
// null; logEach writes each one to the log before it goes out.
void UIManager::SendRequests(const ViewInfoPtr &record, bool logEach) {
    // A copy: a handler may open or close views, which changes the stacks and their records.
    std::vector<ViewBindRequestData> requests = record->viewBindRequestDataList;
    for (const ViewBindRequestData &request : requests) {
        if (logEach)
            engine::Log::Error("----Bind Data : " + record->viewName + " ViewBindData - " + request.NotifyMessage +
                               ", Data-" + BoxedToString(request.Data));
        if (NotificationManager *bus = Main::GetNotificationManager())
            bus->SendNotification(request.NotifyMessage, NotificationArgs{request.Data});
    }
}

UIManager::ViewInfoPtr UIManager::OpenView(std::string_view name, std::string_view viewTitleName, bool keepShowPrevious,
                                           bool lastViewRemove) {
    return OpenStackInternal(name, VIEW_TYPE::VIEW, viewTitleName, keepShowPrevious, lastViewRemove, false);
}

UIManager::ViewInfoPtr UIManager::OpenPopup(std::string_view name, std::string_view viewTitleName,
                                            bool keepShowPrevious, bool lastViewRemove) {
    return OpenStackInternal(name, VIEW_TYPE::POPUP, viewTitleName, keepShowPrevious, lastViewRemove, false);
}

// Common path of OpenView, OpenPopup and the reopening after a close. It creates the object,
// closes the present top unless told to keep it, pushes a fresh record, shows it, updates the
// companion views and then replays the requests stored in the earlier record of that name. The
// result is null when the type has no stack, the object cannot be created or it has no RVUIPanel.
UIManager::ViewInfoPtr UIManager::OpenStackInternal(std::string_view name, VIEW_TYPE viewType,
                                                    std::string_view viewTitleName, bool keepShowPrevious,
                                                    bool lastViewRemove, bool enableBlocker) {
    (void)enableBlocker;
    auto *stack = StackOf(viewType);
    if (!stack) {
        engine::Log::Info(kNotSupported);
        return nullptr;
    }
    // Opening the view that is already on top and showing changes nothing: the existing record
    // comes back, the title is not applied and no request is sent again.
    if (!stack->empty()) {
        const ViewInfoPtr &top = stack->Peek();
        RVUIPanel *topPanel = top->viewPanel.Get();
        if (top->viewName == name && topPanel && topPanel->IsShow())
            return top;
    }
    engine::Log::Info("OpenView(" + std::string(name) + ", " + (keepShowPrevious ? "True" : "False") + ")");
    engine::GameObject *obj = CreateView(name, false);
    // Nothing has been pushed yet at this point. On failure the top record, if there is one,
    // leaves the stack and its requests are sent once more, while the caller still gets null.
    if (!obj) {
        if (stack->empty())
            return nullptr;
        SendRequests(stack->Pop(), true);
        return nullptr;
    }
    auto *panel = obj->GetComponent<RVUIPanel>();
    if (!panel) {
        engine::Log::Error("viewPanel name : " + std::string(name) + " need RVUIPanel Script!");
        return nullptr;
    }
    if (!viewTitleName.empty())
        panel->ViewShowName = std::string(viewTitleName);
    if (!keepShowPrevious && !stack->empty()) {
        // A copy of the shared pointer, not a reference, so the record stays alive while its view
        // closes even if the stack changes meanwhile.
        ViewInfoPtr top = stack->Peek();
        engine::GameObject *topObj = top->viewObj();
        // A top whose object has the same name as the new one is not closed, which matters when
        // the top view itself is being reopened. An inactive top needs no closing either.
        if (topObj && topObj->name() != obj->name() && topObj->activeInHierarchy())
            ViewBringCloseBack(top, nullptr);
        // The stack is tested again because the close has run since the first test. Without
        // lastViewRemove the record of the closed view stays, so that it can be reopened later.
        if (lastViewRemove && !stack->empty())
            stack->Pop();
    }
    // Takes an older record of this name out of _views together with those above it. With A, B, C
    // on the stack, opening A pops C, B and A, and the push below leaves just the new A.
    ViewInfoPtr earlier = StackToView(name, false);
    auto record = std::make_shared<ViewInfo>(std::string(name), panel);
    // The requests move on to the new record, so they are still there the next time this view is
    // reopened.
    if (earlier)
        record->viewBindRequestDataList = earlier->viewBindRequestDataList;
    stack->Push(record);
    // The joystick is switched off when the only stacked view is something other than
    // HomeSceneView. The test reads _views for popups too, so a popup over a single such view
    // sends the notification as well.
    if (_views.size() == 1 && _views.Peek()->viewName != "HomeSceneView")
        SendJoystickState(false);
    // The view receives its record before it is shown, so code that runs on showing can already
    // use it.
    if (auto *view = obj->GetComponent<BaseView>())
        view->SetCurrentViewOnfo(record);
    ShowRecord(record);
    // Only a full view decides which persistent and section views accompany it; a popup leaves
    // them as they are. A view without the containers passes null, which hides the companions and
    // shows no new ones.
    if (viewType == VIEW_TYPE::VIEW) {
        ShowBindViewPanel(obj->GetComponent<BindPersistViewContainer>());
        ShowBindSectionViewPanel(panel, obj->GetComponent<BindSectionViewContainer>());
    }
    if (earlier) {
        // With navigation state on the earlier record, requests marked isMutexVerticalData are
        // held back and the others are sent. Without it, all of them go out. The list is copied
        // here for the same reason as in SendRequests.
        if (earlier->_verticalData) {
            std::vector<ViewBindRequestData> requests = earlier->viewBindRequestDataList;
            for (const ViewBindRequestData &request : requests)
                if (!request.isMutexVerticalData)
                    if (NotificationManager *bus = Main::GetNotificationManager())
                        bus->SendNotification(request.NotifyMessage, NotificationArgs{request.Data});
        } else {
            SendRequests(earlier, true);
        }
    }
    // The panel is fetched through its handle again because a notification handler may have
    // destroyed it.
    if (RVUIPanel *p = record->viewPanel.Get())
        p->UpdateViewName();
    return record;
}

// Pops records until the named one is on top and returns it, also popping that one unless
// containSelf is set. Only records are removed; no view is closed here.
UIManager::ViewInfoPtr UIManager::StackToView(std::string_view name, bool containSelf) {
    // The search comes first so that an unknown name leaves the stack untouched instead of
    // emptying it.
    bool present =
        std::any_of(_views.begin(), _views.end(), [name](const ViewInfoPtr &r) { return r->viewName == name; });
    if (!present)
        return nullptr;
    while (!_views.empty() && _views.Peek()->viewName != name)
        _views.Pop();
    if (_views.empty())
        return nullptr;
    ViewInfoPtr found = _views.Peek();
    if (!containSelf)
        _views.Pop();
    return found;
}

void UIManager::CloseView() {
    engine::Log::Error("OnCloseView");
    CloseStackInternal(VIEW_TYPE::VIEW);
}

void UIManager::ClosePopup() {
    CloseStackInternal(VIEW_TYPE::POPUP);
}

// Pops and closes the top of one stack. For views, the one below is then opened again: with A
// under B, closing B pops it and reopens A, which replays A's stored requests unless A was still
// showing.
void UIManager::CloseStackInternal(VIEW_TYPE viewType) {
    auto *stack = StackOf(viewType);
    if (!stack) {
        engine::Log::Error(kNotSupported);
        return;
    }
    if (_views.empty() && _popups.empty())
        SendJoystickState(true);
    if (!stack->empty()) {
        ViewInfoPtr top = stack->Pop();
        engine::Log::Error("ViewBringCloseBack ");
        ViewBringCloseBack(top, nullptr);
    }
    // A closed popup uncovers whatever lies below it; no other popup is reopened.
    if (viewType == VIEW_TYPE::POPUP)
        return;
    if (!_views.empty()) {
        // The name is copied out because the reopening can pop the very record it comes from.
        std::string topName = _views.Peek()->viewName;
        OpenStackInternal(topName, VIEW_TYPE::VIEW, {}, false, false, false);
    }
}

// Closes the top like CloseStackInternal, but does not reopen the record below it and sends no
// joystick notification.
void UIManager::CloseViewWithoutOpen(VIEW_TYPE viewType) {
    auto *stack = StackOf(viewType);
    if (!stack) {
        engine::Log::Error(kNotSupported);
        return;
    }
    if (stack->empty())
        return;
    ViewInfoPtr top = stack->Pop();
    ViewBringCloseBack(top, nullptr);
}

// Closes from the top down and stops at the first view that is not showing. With A shown, B hidden
// and C shown on top, C is closed and both B and A stay stacked.
void UIManager::CloseAllViews() {
    while (!_views.empty()) {
        // Peek first: a record that is not shown stays on the stack with those below it.
        ViewInfoPtr top = _views.Peek();
        // A record without a name is dropped without any close handling, and the loop goes on with
        // the next.
        if (top->viewName.empty()) {
            _views.Pop();
            continue;
        }
        RVUIPanel *panel = top->viewPanel.Get();
        if (panel && !panel->IsShow())
            break;
        // Popped before the close, so the stack no longer holds this record when the close
        // handling runs. If the panel is already gone, only the record is removed.
        _views.Pop();
        if (panel)
            ViewBringCloseBack(top, nullptr);
        else
            engine::Log::Error("_persistentDict not contain : " + name());
    }
}

// Empties the stack whether or not the popups are showing. Each is marked hidden and then handed
// to ViewCloseBack directly, without going through ViewBringCloseBack.
void UIManager::CloseAllPopups() {
    while (!_popups.empty()) {
        ViewInfoPtr top = _popups.Pop();
        engine::Log::Error("CloseAllPopups : " + top->viewName);
        if (RVUIPanel *panel = top->viewPanel.Get())
            panel->SetShowState(false);
        ViewCloseBack(top);
    }
}

void UIManager::CloseToView(std::string_view name) {
    CloseToInternal(name, VIEW_TYPE::VIEW);
}

void UIManager::CloseToPopup(std::string_view name) {
    CloseToInternal(name, VIEW_TYPE::POPUP);
}

// Closes records from the top down to and including the named one, then opens that name again if
// something is left below. With A, B, C on the stack, closing to B removes C and B and opens B
// anew over A. If the named record was the bottom one, it stays closed. The stack pointer is used
// untested, so viewType must be VIEW or POPUP.
void UIManager::CloseToInternal(std::string_view name, VIEW_TYPE viewType) {
    engine::Log::Error("CloseToView: " + std::string(name));
    auto *stack = StackOf(viewType);
    while (!stack->empty()) {
        ViewInfoPtr record = stack->Pop();
        // Closed at once, as CloseAllPopups does: marked hidden first, so that the close
        // handling deactivates and parks it.
        if (RVUIPanel *panel = record->viewPanel.Get())
            panel->SetShowState(false);
        ViewCloseBack(record);
        if (record->viewName == name) {
            // The record below stays on the stack (the reopening closes its view if it shows).
            if (!stack->empty())
                OpenStackInternal(name, viewType, {}, false, false, false);
            return;
        }
    }
    // Reached only when the stack has run out without a match, so by now every record it held has
    // been closed.
    engine::Log::Error("Warning: View " + std::string(name) + " is not in the view stack!!!!");
}

UIManager::ViewInfoPtr UIManager::GetTopStackView() const {
    return _views.empty() ? nullptr : _views.Peek();
}

// The result is -1 when no view is stacked. ShowMutexSectionView gives the top a new id when its
// sections change, so an id is not fixed for the life of a record.
int UIManager::GetTopViewId() const {
    return _views.empty() ? -1 : _views.Peek()->viewId;
}

// Puts a record on the view stack without showing anything or looking for another of the same
// name. Null is refused because the rest of the code dereferences stacked records without a test.
void UIManager::AddStackViewInfo(ViewInfoPtr info) {
    if (info)
        _views.Push(std::move(info));
}

bool UIManager::CheckViewExist(std::string_view name) const {
    if (name.empty())
        return false;
    return std::any_of(_views.begin(), _views.end(), [name](const ViewInfoPtr &r) { return r->viewName == name; });
}

// Being stacked is enough here; the panel need not be showing. The result is also null when the
// record exists but its panel has been destroyed.
RVUIPanel *UIManager::GetInSceneView(std::string_view viewName) const {
    for (const ViewInfoPtr &r : _views)
        if (r->viewName == viewName)
            return r->viewPanel.Get();
    return nullptr;
}

RVUIPanel *UIManager::GetActiveView() const {
    return _views.empty() ? nullptr : _views.Peek()->viewPanel.Get();
}

engine::GameObject *UIManager::GetInScenePopup(std::string_view popupName) const {
    for (const ViewInfoPtr &r : _popups)
        if (r->viewName == popupName)
            return r->viewObj();
    return nullptr;
}

engine::GameObject *UIManager::GetActivePopup() const {
    return _popups.empty() ? nullptr : _popups.Peek()->viewObj();
}

// Compares the name of the panel's object, not the viewName of the record, and answers for the
// first match. Popups are not searched.
bool UIManager::IsViewShow(std::string_view viewName) const {
    for (const ViewInfoPtr &r : _views) {
        RVUIPanel *panel = r->viewPanel.Get();
        if (panel && panel->gameObject()->name() == viewName)
            return panel->IsShow();
    }
    return false;
}

bool UIManager::IsViewShowingAnim() const {
    return std::any_of(_views.begin(), _views.end(), [](const ViewInfoPtr &r) {
        RVUIPanel *panel = r->viewPanel.Get();
        return panel && panel->IsInShowingAnim();
    });
}

// Creates and registers a section view without showing it; ShowSectionView does that. A name
// already registered is not created again, and its object is null if the panel has since been
// destroyed.
engine::GameObject *UIManager::AddSectionView(std::string_view name) {
    if (auto it = _sectionDict.find(name); it != _sectionDict.end())
        return it->second->viewObj();
    engine::GameObject *obj = CreateView(name, true);
    if (!obj) {
        engine::Log::Error("viewObj is null : ");
        return nullptr;
    }
    auto *panel = obj->GetComponent<RVUIPanel>();
    if (!panel) {
        engine::Log::Error("viewPanel name : " + std::string(name) + " need KMUIPanel Script!");
        return nullptr;
    }
    _sectionDict[std::string(name)] = std::make_shared<ViewInfo>(std::string(name), panel);
    return obj;
}

// Shows a section view, registering it on first use, and places it under sectionParent. With a
// null parent it stays where it is in the hierarchy.
engine::GameObject *UIManager::ShowSectionView(engine::GameObject *sectionParent, std::string_view name) {
    if (!_sectionDict.count(name))
        AddSectionView(name);
    // Looked up again after the attempt to add it, since a failed creation leaves no entry. An
    // entry whose panel is gone ends in the same error.
    auto it = _sectionDict.find(name);
    RVUIPanel *panel = it == _sectionDict.end() ? nullptr : it->second->viewPanel.Get();
    if (!panel) {
        engine::Log::Error(std::string(name) + " not contain KMUIPanel");
        return nullptr;
    }
    ViewInfoPtr record = it->second;
    engine::GameObject *obj = panel->gameObject();
    if (!panel->IsShow()) {
        // A bring-back still running from an earlier hide is finished at once. Otherwise its end
        // could fall after the view is shown again and hide it.
        engine::TweenHandle bringBack = panel->bringBackSequence();
        bringBack.Complete();
        obj->SetActive(true);
    }
    // Shows (or reopens) the view and takes it out of the closed-view cache, where the completed
    // bring-back may just have put it.
    ShowRecord(record);
    if (sectionParent)
        obj->transform()->SetParent(sectionParent->transform(), false);
    obj->transform()->SetAsLastSibling();
    return obj;
}

void UIManager::HideSectionView(std::string_view name) { HideRegistered(_sectionDict, name, "_sectionDict"); }

// Hides the view but leaves its entry in _sectionDict. A returned name tells the caller that the
// entry can be erased: it is being hidden, is unknown or has lost its panel. An empty string means
// it was already hidden, and its entry is kept.
std::string UIManager::HideSectionViewWithoutRemove(std::string_view name) {
    auto it = _sectionDict.find(name);
    if (it == _sectionDict.end())
        return std::string(name);
    ViewInfoPtr record = it->second;
    RVUIPanel *panel = record->viewPanel.Get();
    if (!panel) {
        engine::Log::Error("_sectionDict not contain : " + std::string(name));
        return std::string(name);
    }
    if (!panel->IsShow())
        return {};
    // The callback can run after this call has returned, so it holds handles and checks both. It
    // moves the object under the canvas root, so that the section no longer hangs below the view
    // that hosted it.
    engine::Handle<UIManager> self(this);
    engine::Handle<engine::GameObject> obj(panel->gameObject());
    ViewBringCloseBack(record, [self, obj] {
        UIManager *manager = self.Get();
        engine::GameObject *go = obj.Get();
        engine::GameObject *root = manager ? manager->_CanvasRoot.Get() : nullptr;
        if (go && root)
            go->transform()->SetParent(root->transform(), false);
    });
    return std::string(name);
}

// Follows the same return convention as HideSectionViewWithoutRemove, for _persistentDict. The
// object keeps its parent, so no callback is needed.
std::string UIManager::HidePersistentViewWithoutRemove(std::string_view name) {
    auto it = _persistentDict.find(name);
    if (it == _persistentDict.end())
        return std::string(name);
    ViewInfoPtr record = it->second;
    RVUIPanel *panel = record->viewPanel.Get();
    if (!panel) {
        engine::Log::Error("_persistentDict not contain : " + std::string(name));
        return std::string(name);
    }
    if (!panel->IsShow())
        return {};
    ViewBringCloseBack(record, nullptr);
    return std::string(name);
}

void UIManager::RemoveSectionView(std::string_view name) {
    _sectionDict.erase(std::string(name));
}

// Replaces section mutexName by showName within one host view. The host is the panel that holds
// mutexName or, failing that, the top view if it is called bindViewNameIfhas. The new section is
// also noted in the host's temporary list, from which ShowBindSectionViewPanel shows it again when
// the host is reopened.
void UIManager::ShowMutexSectionView(std::string_view showName, std::string_view mutexName,
                                     std::string_view bindViewNameIfhas) {
    ViewInfoPtr top = GetTopStackView();
    // A section that is already registered is not shown again; the top view merely gets a new id
    // if it is the direct parent.
    if (auto it = _sectionDict.find(showName); it != _sectionDict.end()) {
        if (top && top->viewPanel.Get() && top->viewPanel.Get() == ParentPanel(it->second))
            top->ViewIdIncrease();
        return;
    }
    RVUIPanel *host = nullptr;
    if (auto it = _sectionDict.find(mutexName); it != _sectionDict.end()) {
        ViewInfoPtr mutex = it->second;
        // The host is read before the hide, so a change of parent during hiding cannot lose it.
        host = ParentPanel(mutex);
        if (RVUIPanel *mutexPanel = mutex->viewPanel.Get(); mutexPanel && mutexPanel->IsShow())
            HideSectionView(mutexName);
    }
    // Adds the container when the host has none, so the temporary list can be used without a null
    // test.
    auto containerOf = [](RVUIPanel *panel) {
        auto *container = panel->GetComponent<BindSectionViewContainer>();
        return container ? container : panel->gameObject()->AddComponent<BindSectionViewContainer>();
    };
    std::string show(showName);
    if (host) {
        if (!host->IsShow())
            return;
        // The old name leaves the list and the new one enters it once. A list of X and Z, with Y
        // replacing X, becomes Z, Y.
        std::vector<std::string> &temp = containerOf(host)->BindTempSectionViewList();
        std::erase(temp, std::string(mutexName));
        if (std::find(temp.begin(), temp.end(), show) == temp.end())
            temp.push_back(show);
        if (top && top->viewPanel.Get() == host)
            top->ViewIdIncrease();
    } else {
        // Without a known host the top view must match by name and still have its panel; otherwise
        // nothing is recorded or shown.
        if (!top || top->viewName != bindViewNameIfhas || !top->viewPanel.Get())
            return;
        host = top->viewPanel.Get();
        std::vector<std::string> &temp = containerOf(host)->BindTempSectionViewList();
        if (std::find(temp.begin(), temp.end(), show) == temp.end())
            temp.push_back(show);
        top->ViewIdIncrease();
    }
    ShowSectionView(host->gameObject(), showName);
}

// Brings the persistent views in line with a newly opened view: those it does not list are hidden
// and unregistered, then those it lists are shown. With a null container only the hiding takes
// place.
void UIManager::ShowBindViewPanel(BindPersistViewContainer *bindPanel) {
    if (bindPanel)
        bindPanel->Init();
    _tempDictViewsName.clear();
    // The names are collected first because hiding a view may change the map, which would upset a
    // loop running over it.
    std::vector<std::string> names;
    for (const auto &[name, record] : _persistentDict)
        names.push_back(name);
    for (const std::string &name : names) {
        // BossHeadView is left alone whatever the container lists.
        if (name == "BossHeadView" || (bindPanel && bindPanel->IsContainView(name)))
            continue;
        std::string hidden = HidePersistentViewWithoutRemove(name);
        // Views that were already hidden return an empty string and so stay registered.
        if (!hidden.empty())
            _tempDictViewsName.push_back(hidden);
    }
    for (const std::string &name : _tempDictViewsName)
        _persistentDict.erase(name);
    if (!bindPanel)
        return;
    _tempDictViewsName.clear();
    std::vector<BindViewInfo> companions = bindPanel->BindPersistentViewList();
    for (const BindViewInfo &info : companions)
        ShowPersistentView(info.viewName, info.isBackShow);
}

// Does for section views what ShowBindViewPanel does for persistent ones, with the new view's
// panel as their parent. Both methods use _tempDictViewsName as a scratch list and clear it before
// filling it.
void UIManager::ShowBindSectionViewPanel(RVUIPanel *panel, BindSectionViewContainer *bindPanel) {
    if (bindPanel)
        bindPanel->Init();
    _tempDictViewsName.clear();
    std::vector<std::string> names;
    for (const auto &[name, record] : _sectionDict) {
        RVUIPanel *own = record->viewPanel.Get();
        // Being listed is not enough to stay: the section's panel must also have
        // _IsKeepSectionView set. A listed section without that flag is hidden here and shown
        // again below.
        if (!bindPanel || !bindPanel->IsContainView(name) || (own && !own->_IsKeepSectionView))
            names.push_back(name);
    }
    for (const std::string &name : names) {
        std::string hidden = HideSectionViewWithoutRemove(name);
        if (!hidden.empty())
            _tempDictViewsName.push_back(hidden);
    }
    for (const std::string &name : _tempDictViewsName)
        _sectionDict.erase(name);
    if (!bindPanel || !panel)
        return;
    _tempDictViewsName.clear();
    // The fixed sections come first, followed by the temporary ones not yet among them: A, B with
    // temporary B, C gives A, B, C.
    std::vector<std::string> sections = bindPanel->BindSectionViewList();
    for (const std::string &name : bindPanel->BindTempSectionViewList())
        if (std::find(sections.begin(), sections.end(), name) == sections.end())
            sections.push_back(name);
    // Showing one section may run code that destroys the host, so the handle is checked before
    // each.
    engine::Handle<RVUIPanel> host(panel);
    for (const std::string &name : sections)
        if (RVUIPanel *p = host.Get())
            ShowSectionView(p->gameObject(), name);
}

// Keeps a single loading view, created on first use and again if it has been destroyed since.
// HideLoadingUI only deactivates it, so the next call can reuse the object.
engine::GameObject *UIManager::ShowLoadingUI() {
    engine::GameObject *loading = _loadingUI.Get();
    if (!loading) {
        loading = CreateView("LoadingView", false);
        _loadingUI = loading;
        if (!loading) {
            engine::Log::Error("The loading view could not be created");
            return nullptr;
        }
    }
    if (!loading->activeSelf())
        loading->SetActive(true);
    return loading;
}

void UIManager::HideLoadingUI() {
    if (engine::GameObject *loading = _loadingUI.Get())
        loading->SetActive(false);
}

// Opens the popup first and fills in its texts and callback afterwards. If ConfirmationView is
// already the top popup and showing, the same object comes back and its parameters are replaced.
// Null means that it could not be opened.
engine::GameObject *UIManager::ShowConfirmationOkCancel(const OptionalText &title, const OptionalText &subtitle,
                                                        bool isEnableBlocker, PopupView_Type popupType,
                                                        const OptionalText &okLabel, const OptionalText &cancelLabel,
                                                        PopupCallback callback, float rootYPosition) {
    (void)isEnableBlocker;
    ViewInfoPtr record = OpenStackInternal("ConfirmationView", VIEW_TYPE::POPUP, {}, false, false, false);
    engine::GameObject *obj = record ? record->viewObj() : nullptr;
    if (!obj)
        return nullptr;
    if (auto *popup = obj->GetComponent<ConfirmationUI>())
        popup->SetParameters(title, subtitle, popupType, okLabel, cancelLabel, std::move(callback), true,
                             rootYPosition);
    else
        engine::Log::Error("ConfirmationView has no ConfirmationUI");
    return obj;
}

// Works like ShowConfirmationOkCancel with another view, but returns nothing and fixes the root's
// vertical position at 0.
void UIManager::ShowConfirmationOkCancelClose(const OptionalText &title, const OptionalText &subtitle,
                                              bool isEnableBlocker, PopupView_Type popupType,
                                              const OptionalText &okLabel, const OptionalText &cancelLabel,
                                              PopupCallback callback) {
    (void)isEnableBlocker;
    ViewInfoPtr record = OpenStackInternal("ConfirmationCloseView", VIEW_TYPE::POPUP, {}, false, false, false);
    engine::GameObject *obj = record ? record->viewObj() : nullptr;
    if (!obj)
        return;
    if (auto *popup = obj->GetComponent<ConfirmationUI>())
        popup->SetParameters(title, subtitle, popupType, okLabel, cancelLabel, std::move(callback), true, 0.0f);
    else
        engine::Log::Error("ConfirmationCloseView has no ConfirmationUI");
}

// Deactivates the direct children of the canvas root except LoadingView and KnapsackView, then
// empties the closed-view cache and the origin pool.
void UIManager::ClearAllSceneView() {
    // A snapshot of handles: an OnDisable may move or destroy other children.
    std::vector<engine::Handle<engine::GameObject>> children;
    if (engine::GameObject *root = _CanvasRoot.Get())
        for (int i = 0, n = root->childCount(); i < n; ++i)
            children.emplace_back(root->child(i));
    for (const auto &handle : children)
        if (engine::GameObject *child = handle.Get(); child && child->name() != "LoadingView" && child->name() != "KnapsackView")
            child->SetActive(false);
    _closeViewObjCachePoolList.clear();
    _allSceneViewsOriginPool.clear();
}

// Destroys the pooled objects that still exist before asking the asset store to unload what is
// unused. Without a pool there is nothing to do.
void UIManager::ClearAllSceneViewsOriginPool() {
    if (!AllSceneViewsOriginPool)
        return;
    for (const auto &[name, object] : *AllSceneViewsOriginPool)
        if (engine::GameObject *go = object.Get())
            scene().Destroy(go);
    engine::Engine::Current().assets().UnloadUnused();
    AllSceneViewsOriginPool->clear();
}

void UIManager::HahaTest(const std::function<void(engine::GameObject *)> &callback) {
    engine::GameObject *go = scene().CreateObject("hahatest");
    engine::Log::Error("haha Test");
    if (callback)
        callback(go);
}

// A sequence that just waits one frame and ends.
engine::Sequence UIManager::StartTestView() {
    co_await engine::NextFrame{};
}
