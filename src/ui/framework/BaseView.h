#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace engine {
class RawImage;
class Text;
class Texture;
} // namespace engine
class BaseViewAction;
class HButton;
class ViewInfo;

// Base of every screen's view: the component on a view object (next to its RVUIPanel) that the
// view manager creates, shows and hides, calling the hooks in this order: OnCreateView, ViewBind
// (at creation and at every reuse from the closed-view cache), OnOpen (ReOpen when already
// shown), OnOpenAnimStart, OnOpenAnimEnd; on hide OnCloseAnimStart, OnCloseAnimEnd, OnClose,
// OnRemove; OnUnload before a destruction.
//
// A screen's view overrides ViewBind to call RegisterAction("<ViewName>Action"), which makes it
// its action's ViewComponent; the helpers find child controls and wire buttons to notifications.
class BaseView : public engine::Component {
public:
    using TextureCallback = std::function<void(const std::shared_ptr<engine::Texture> &)>;

    // Shown in a raw image before its texture is known; never assigned in this game.
    static inline std::shared_ptr<engine::Texture> _basebar_bg;
    // Set on the template: destroy the object after it closes instead of keeping it for reuse.
    // Every game view keeps it false (the content validator checks it).
    bool _isUnloadOnClose = false;

    // The hooks.
    virtual void Init(bool isAnimShow, bool isShowBlock, const std::string &actionName);
    virtual void ViewBind() {}
    virtual void OnCreateView() {}
    virtual void OnOpen();
    virtual void ReOpen();
    virtual void OnOpenAnimStart() {}
    virtual void OnOpenAnimEnd() {}
    virtual void OnCloseAnimStart() {}
    virtual void OnCloseAnimEnd() {}
    virtual void OnClose() {}
    virtual void OnRemove();
    virtual void OnUnload() {}
    virtual void OnOpenView() {}
    virtual void OnCloseView();

    // Binds this view to the action of that class name on Main's bus (when the bus exists).
    void RegisterAction(const std::string &actionName);
    // The action this view is bound to, or null.
    BaseViewAction *ViewAction() const;
    // The action name RegisterAction was last called with (the content validator reads it).
    const std::string &RegisteredActionName() const { return _actionName; }
    const std::shared_ptr<ViewInfo> &CurrentViewOnfo() const { return _currentViewInfo; }
    void SetCurrentViewOnfo(std::shared_ptr<ViewInfo> info) { _currentViewInfo = std::move(info); }

    // Child lookup by name or slash path, below the view or below parent; null when missing.
    engine::GameObject *GetChild(std::string_view name) const;
    engine::GameObject *GetChild(std::string_view name, engine::GameObject *parent) const;
    engine::GameObject *GetChild(std::string_view name, engine::Transform *parent) const;
    template <class T> T *GetChildWight(std::string_view name) const;
    template <class T> T *GetChildWight(std::string_view name, engine::GameObject *parent) const;
    template <class T> T *GetChildWight(std::string_view name, engine::Transform *parent) const;

    // Button wiring: sets the button's Data and replaces its click listeners by one that calls
    // method, or that sends notifyMessage with [btnData] through Main's bus. Null (logged) when
    // the object is missing or has no HButton. isClear has no effect.
    HButton *SetBtnClickMethod(engine::GameObject *btnObj, std::function<void()> method, std::any btnData);
    HButton *SetBtnClickMethod(engine::GameObject *btnObj, std::string_view notifyMessage, std::any btnData);
    HButton *SetBtnClickMethod(std::string_view buttonName, engine::GameObject *parent, std::function<void()> method,
                               std::any btnData, bool isClear);
    HButton *SetBtnClickMethod(std::string_view buttonName, engine::GameObject *parent, std::string_view notifyMessage,
                               std::any btnData);

    // Sets the text of the child's Text: null content is empty text; then, unless charLimit is
    // -1, a content longer than charLimit characters (Unicode code points) keeps the first
    // charLimit and gets "..". Null (logged) without a name, a parent or a Text.
    engine::Text *SetLabel(engine::GameObject *parentObj, std::string_view controlName,
                           std::optional<std::string> content, int charLimit);
    HButton *SetKMButtonData(engine::GameObject *parentObj, std::string_view controlName, std::any data);
    HButton *SetKMButtonData(engine::GameObject *obj, std::any data);
    // Enables or disables the graphic of obj and of its descendants; stops at an object without a
    // graphic (its children are not visited).
    static void SetImageState(engine::GameObject *obj, bool isTrue);

    // Texture helpers; nothing in this game calls them and the caches stay empty.
    engine::RawImage *AddTexture(std::string_view rawImageName, engine::GameObject *parentObj, const std::string &url,
                                 TextureCallback callback, bool isFromLocal, bool isFromCache, bool isDestroy);
    engine::RawImage *AddTexture(engine::GameObject *imageObj, const std::string &url, TextureCallback callback,
                                 bool isFromLocal, bool isFromCache, bool isDestroy);
    engine::RawImage *AddTexutre(engine::RawImage *image, const std::string &url, TextureCallback callback,
                                 bool isFromLocal, bool isFromCache, bool isDestroy);
    void AddTextureToMemoryCache(const std::string &url, std::shared_ptr<engine::Texture> tex);
    void ClearTextureMemeory();

    // Nobody calls these.
    void OnLostFocus();
    void OnGetFocus() {}
    // Moves the view to the layer "NoRender" and waits two frames.
    engine::Sequence WaitForFirstFrame();

protected:
    std::vector<engine::Handle<engine::RawImage>> _viewHttpTextures;

private:
    HButton *ButtonOn(engine::GameObject *btnObj) const;

    std::string _actionName;
    std::shared_ptr<ViewInfo> _currentViewInfo;
};

template <class T> T *BaseView::GetChildWight(std::string_view name) const {
    engine::GameObject *child = GetChild(name);
    return child ? child->GetComponent<T>() : nullptr;
}

template <class T> T *BaseView::GetChildWight(std::string_view name, engine::GameObject *parent) const {
    engine::GameObject *child = GetChild(name, parent);
    return child ? child->GetComponent<T>() : nullptr;
}

template <class T> T *BaseView::GetChildWight(std::string_view name, engine::Transform *parent) const {
    engine::GameObject *child = GetChild(name, parent);
    return child ? child->GetComponent<T>() : nullptr;
}
