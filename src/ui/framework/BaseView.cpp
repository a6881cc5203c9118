/*
 * Gives views their shared defaults: finding named children, wiring buttons, filling labels,
 * binding to an action and trimming two texture maps. The helpers that take a name resolve it with
 * GetChild and work on the object found, so a missing child shows up as null and is logged instead
 * of dereferenced. Notifications and action binding both go through Main's manager, which is
 * fetched at the moment of use and may be null. The texture maps belong to UIManager and are
 * shared between views, so one view's opening or removal can empty them for the others.
 */
#include "ui/framework/BaseView.h"

#include "app/BaseViewAction.h"
#include "app/Main.h"
#include "app/NotificationCenter.h"
#include "app/NotificationManager.h"
#include "core/Util.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/framework/HButton.h"
#include "ui/framework/UIManager.h"

namespace {

// Both limits count map entries, not bytes. With 70 persistent entries nothing happens; with 71
// the next trim empties that map.
constexpr size_t kPersistentTextureLimit = 70;
constexpr size_t kTemporaryTextureLimit = 50;

// Null when there is no manager, since dynamic_cast of a null pointer gives null, and also when
// the manager is of another type. Callers must check the result.
UIActionRegister *ActionRegister() {
    auto *center = dynamic_cast<NotificationCenter *>(Main::GetNotificationManager());
    return center ? center->UIRegister() : nullptr;
}

// The byte length of the first `count` code points of UTF-8 text, or npos when the text has no
// more than `count`. Continuation bytes (10xxxxxx) belong to the code point before them, so a cut
// never splits a character, and malformed bytes are kept as they are.
size_t CodePointPrefix(const std::string &text, size_t count) {
    // Counts the characters begun so far. For "héllo" and a count of 2, h is byte 0 and é is bytes
    // 1 and 2; the l at byte 3 finds seen equal to 2, so the result is 3. Text of exactly count
    // characters never reaches such a start and gives npos.
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0u) == 0x80u)
            continue;
        if (seen == count)
            return i;
        ++seen;
    }
    return std::string::npos;
}

// Past the limit the whole map goes, not just the surplus: it is ordered by url and records no age
// by which to pick entries.
void ClearTextureCache(std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>> &cache, size_t limit) {
    if (cache.size() <= limit)
        return;
    cache.clear();
    // Runs after the clear, so the map's shared pointers no longer hold the textures when the
    // engine looks for unused assets. Without a current engine only the map is emptied.
    if (engine::Engine *engine = engine::Engine::CurrentOrNull())
        engine->assets().UnloadUnused();
}

} // namespace

void BaseView::Init(bool isAnimShow, bool isShowBlock, const std::string &actionName) {
    (void)isAnimShow;
    (void)isShowBlock;
    (void)actionName;
}

// An override that does not call this base version skips the texture trim; the same goes for
// ReOpen and OnRemove.
void BaseView::OnOpen() {
    ClearTextureMemeory();
}

void BaseView::ReOpen() {
    ClearTextureMemeory();
}

void BaseView::OnRemove() {
    ClearTextureMemeory();
}

// Destroys the view's whole object, not just this component.
void BaseView::OnCloseView() {
    scene().Destroy(gameObject());
}

void BaseView::OnLostFocus() {
    scene().Destroy(gameObject());
}

void BaseView::RegisterAction(const std::string &actionName) {
    // Stored before the register is looked up, so RegisteredActionName answers even when there is
    // no register and no binding is made.
    _actionName = actionName;
    if (UIActionRegister *reg = ActionRegister())
        reg->RegisterViewComponent(actionName, this);
}

BaseViewAction *BaseView::ViewAction() const {
    UIActionRegister *reg = ActionRegister();
    if (!reg || _actionName.empty())
        return nullptr;
    BaseViewAction *action = reg->GetAction(_actionName);
    // Another view may have registered under the same action name since, so the action counts as
    // ours only while its ViewComponent is still this view.
    return action && action->ViewComponent() == this ? action : nullptr;
}

engine::GameObject *BaseView::GetChild(std::string_view name) const {
    return Lattice::Util::GetObjectExactMatch(gameObject(), name);
}

// A null parent gives null; the search does not fall back to the whole view.
engine::GameObject *BaseView::GetChild(std::string_view name, engine::GameObject *parent) const {
    return parent ? Lattice::Util::GetObjectExactMatch(parent, name) : nullptr;
}

engine::GameObject *BaseView::GetChild(std::string_view name, engine::Transform *parent) const {
    return parent ? Lattice::Util::GetObjectExactMatch(parent->gameObject(), name) : nullptr;
}

HButton *BaseView::ButtonOn(engine::GameObject *btnObj) const {
    if (!btnObj) {
        engine::Log::Error("btnObj is null !");
        return nullptr;
    }
    HButton *button = btnObj->GetComponent<HButton>();
    if (!button)
        engine::Log::Error("button is null !");
    return button;
}

// The data is only stored on the button: method takes no arguments, so it has to capture or look
// up what it needs.
HButton *BaseView::SetBtnClickMethod(engine::GameObject *btnObj, std::function<void()> method, std::any btnData) {
    HButton *button = ButtonOn(btnObj);
    if (!button)
        return nullptr;
    button->Data = std::move(btnData);
    // Replacing instead of adding keeps one click to one call when a reused view wires its buttons
    // again in ViewBind.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([method = std::move(method)] {
        // Calling an empty std::function would throw, so an empty method makes a button that does
        // nothing.
        if (method)
            method();
    });
    return button;
}

HButton *BaseView::SetBtnClickMethod(engine::GameObject *btnObj, std::string_view notifyMessage, std::any btnData) {
    HButton *button = ButtonOn(btnObj);
    if (!button)
        return nullptr;
    // Copied here because the listener below takes its own copy. Changing the button's Data
    // afterwards therefore does not change what a click sends.
    button->Data = btnData;
    button->onClick.RemoveAllListeners();
    // The message is copied into a string because the string_view may refer to text that is gone
    // by the time of the click. The bus is looked up per click, so a button may be wired before
    // the bus exists.
    button->onClick.AddListener([message = std::string(notifyMessage), data = std::move(btnData)] {
        if (NotificationManager *bus = Main::GetNotificationManager())
            bus->SendNotification(message, NotificationArgs{data});
    });
    return button;
}

// A null parent or an unknown name reaches the object overload as a null object, which ButtonOn
// logs.
HButton *BaseView::SetBtnClickMethod(std::string_view buttonName, engine::GameObject *parent,
                                     std::function<void()> method, std::any btnData, bool isClear) {
    (void)isClear;
    return SetBtnClickMethod(GetChild(buttonName, parent), std::move(method), std::move(btnData));
}

HButton *BaseView::SetBtnClickMethod(std::string_view buttonName, engine::GameObject *parent,
                                     std::string_view notifyMessage, std::any btnData) {
    return SetBtnClickMethod(GetChild(buttonName, parent), notifyMessage, std::move(btnData));
}

engine::Text *BaseView::SetLabel(engine::GameObject *parentObj, std::string_view controlName,
                                 std::optional<std::string> content, int charLimit) {
    if (controlName.empty() || !parentObj) {
        engine::Log::Error("labelName or parentObj can't be null or empty");
        return nullptr;
    }
    auto *label = GetChildWight<engine::Text>(controlName, parentObj);
    if (!label) {
        engine::Log::Error("Dont't contain Text Component! parent Name = " + parentObj->name() +
                           ", controlName :" + std::string(controlName));
        return nullptr;
    }
    // Null first, so that a limit applies to empty text rather than to nothing; the limit counts
    // characters, since a byte cut would break the languages written outside ASCII.
    std::string text = content.value_or(std::string());
    // With a limit of 3, "abc" stays as it is and "abcd" becomes "abc..", so the result can be two
    // characters longer than the limit. A limit of 0 turns non-empty text into ".." and leaves
    // empty text empty; a negative limit switches the cut off.
    if (charLimit >= 0) {
        size_t cut = CodePointPrefix(text, static_cast<size_t>(charLimit));
        if (cut != std::string::npos)
            text = text.substr(0, cut) + "..";
    }
    label->SetText(std::move(text));
    return label;
}

// Changes only the data; unlike SetBtnClickMethod, it leaves the click listeners in place.
HButton *BaseView::SetKMButtonData(engine::GameObject *parentObj, std::string_view controlName, std::any data) {
    if (controlName.empty() || !parentObj) {
        engine::Log::Error("labelName or parentObj can't be null or empty!");
        return nullptr;
    }
    auto *button = GetChildWight<HButton>(controlName, parentObj);
    if (!button) {
        engine::Log::Error(" btn Don't contain KMButton Component! ");
        return nullptr;
    }
    button->Data = std::move(data);
    return button;
}

HButton *BaseView::SetKMButtonData(engine::GameObject *obj, std::any data) {
    if (!obj) {
        engine::Log::Error("labelName or parentObj can't be null or empty!");
        return nullptr;
    }
    auto *button = obj->GetComponent<HButton>();
    if (!button) {
        engine::Log::Error(" btn Don't contain KMButton Component! ");
        return nullptr;
    }
    button->Data = std::move(data);
    return button;
}

void BaseView::SetImageState(engine::GameObject *obj, bool isTrue) {
    if (!obj)
        return;
    auto *graphic = obj->GetComponent<engine::Graphic>();
    if (!graphic)
        return;
    graphic->SetEnabled(isTrue);
    for (int i = 0, n = obj->childCount(); i < n; ++i)
        SetImageState(obj->child(i), isTrue);
}

engine::RawImage *BaseView::AddTexture(std::string_view rawImageName, engine::GameObject *parentObj,
                                       const std::string &url, TextureCallback callback, bool isFromLocal,
                                       bool isFromCache, bool isDestroy) {
    auto *image = GetChildWight<engine::RawImage>(rawImageName, parentObj);
    if (!image) {
        engine::Log::Error("Not contain RawImage Conmponent or not contain control name : " +
                           std::string(rawImageName));
        return nullptr;
    }
    return AddTexutre(image, url, std::move(callback), isFromLocal, isFromCache, isDestroy);
}

engine::RawImage *BaseView::AddTexture(engine::GameObject *imageObj, const std::string &url, TextureCallback callback,
                                       bool isFromLocal, bool isFromCache, bool isDestroy) {
    auto *image = imageObj ? imageObj->GetComponent<engine::RawImage>() : nullptr;
    if (!image) {
        engine::Log::Error("This ( imageObj : " + (imageObj ? imageObj->name() : std::string()) +
                           ") not contain RawImage, please use RawImage add or instead!");
        return nullptr;
    }
    return AddTexutre(image, url, std::move(callback), isFromLocal, isFromCache, isDestroy);
}

engine::RawImage *BaseView::AddTexutre(engine::RawImage *image, const std::string &url, TextureCallback callback,
                                       bool isFromLocal, bool isFromCache, bool isDestroy) {
    (void)callback;
    (void)isFromLocal;
    (void)isFromCache;
    // The placeholder goes in first so that a cache hit below overwrites it. On a miss the image
    // keeps the placeholder, or its present texture when isDestroy is false.
    if (isDestroy)
        image->SetTexture(_basebar_bg);
    auto found = UIManager::G_ViewPersistentClearCache.find(url);
    if (found != UIManager::G_ViewPersistentClearCache.end())
        image->SetTexture(found->second);
    return image;
}

void BaseView::AddTextureToMemoryCache(const std::string &url, std::shared_ptr<engine::Texture> tex) {
    // A banner item sits one level deeper, so its grandparent decides. For example, a
    // BannerContentItem whose grandparent is HomeVideoView goes to the persistent map. With no
    // such ancestor the name is empty and the texture goes to the temporary map, unless the view
    // itself is MainDetailsView.
    engine::GameObject *listParent = gameObject()->parent();
    if (name() == "BannerContentItem" && listParent)
        listParent = listParent->parent();
    std::string parentName = listParent ? listParent->name() : std::string();
    bool persistent = name() == "MainDetailsView" || parentName == "HomeVideoView" || parentName == "HomeMarketView" ||
                      parentName == "RecommandView";
    auto &cache = persistent ? UIManager::G_ViewPersistentClearCache : UIManager::G_ViewHttpTexturesTempCache;
    // A url already in the map keeps its first texture; the new one is not stored.
    cache.try_emplace(url, std::move(tex));
}

void BaseView::ClearTextureMemeory() {
    ClearTextureCache(UIManager::G_ViewPersistentClearCache, kPersistentTextureLimit);
    ClearTextureCache(UIManager::G_ViewHttpTexturesTempCache, kTemporaryTextureLimit);
    // Not subject to a limit: this view's own list is emptied on each call.
    _viewHttpTextures.clear();
}

engine::Sequence BaseView::WaitForFirstFrame() {
    // A negative result leaves the layers unchanged, but the two frames are still waited for. The
    // previous layers are not restored here.
    int layer = engine::Engine::Current().layers().Define("NoRender");
    if (layer >= 0)
        Lattice::Util::SetLayerRecursive(gameObject(), layer);
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
}
