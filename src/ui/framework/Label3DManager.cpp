/*
 * Shows and takes down the labels, bars and arrows that float over the game world. Awake loads the
 * templates and finds the UI camera. Labels and hit-point bars then come from a cache or a new
 * copy, are hung under the root object and get their cameras, target and offset through
 * SetContent. Bars are also registered by id, so a later call updates the same one, while pickup
 * bars and arrows are made new each time and not tracked here. Object names decide which cache a
 * label or bar returns to. The state is static and belongs to the manager that ran Awake last.
 */
#include "ui/framework/Label3DManager.h"

#include <cfloat>
#include <vector>

#include "core/Util.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/utf8.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/framework/DirectionUI3D.h"
#include "ui/framework/Label3D.h"
#include "ui/framework/Progress2D.h"
#include "ui/framework/Progress3D.h"

namespace {

std::shared_ptr<engine::Template> LoadTemplate(std::string_view path) {
    return engine::Engine::Current().assets().Load<engine::Template>(path);
}

bool Contains(const std::string &name, std::string_view part) {
    return name.find(part) != std::string::npos;
}

// Appends every character of content shifted by delta (digits onto the styled glyphs).
void AppendShifted(std::string &out, std::string_view content, char32_t delta) {
    // Moves digits to another run of characters: delta 49 turns 0-9 into a-j ('0' is 48, and 48 +
    // 49 = 97, which is 'a'), 17 turns them into A-J and 59 into k-t. Other characters in content
    // are shifted as well, so a prefix must be added outside this call. The sum is cut to 16 bits.
    for (char32_t c : engine::utf8::Decode(content))
        engine::utf8::Append(out, static_cast<char32_t>(static_cast<uint16_t>(c + delta)));
}

engine::GameObject *FindChild(engine::GameObject *root, std::string_view name) {
    return Lattice::Util::GetObject(root, name, true);
}

// A missing child, or one with neither text component, is skipped silently, so a template may
// leave a label out. Text wins when the child has both.
void SetChildText(engine::GameObject *root, std::string_view name, std::string_view text) {
    if (engine::GameObject *child = FindChild(root, name)) {
        if (auto *label = child->GetComponent<engine::Text>())
            label->SetText(std::string(text));
        else if (auto *bitmap = child->GetComponent<engine::BitmapText>())
            bitmap->SetText(std::string(text));
    }
}

void SetChildActive(engine::GameObject *root, std::string_view name, bool active) {
    if (engine::GameObject *child = FindChild(root, name))
        child->SetActive(active);
}

void SetChildLocalY(engine::GameObject *root, std::string_view name, float y) {
    if (engine::GameObject *child = FindChild(root, name)) {
        engine::Vector3 p = child->transform()->localPosition();
        child->transform()->SetLocalPosition({p.x, y, p.z});
    }
}

} // namespace

// The reset comes first because static state outlives a scene: handles and cached objects left by
// an earlier manager must not mix with this canvas. A missing camera is only logged; labels and
// bars are still made, with a null UI camera.
void Label3DManager::Awake() {
    ResetState();
    go = gameObject();
    engine::GameObject *cameraObject = scene().FindIncludingInactive(kUICameraName);
    _uiCamera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
    if (!_uiCamera)
        engine::Log::Error("Label3DManager: the scene has no camera \"" + std::string(kUICameraName) + "\"");
    bloodLabelPrefab = LoadTemplate(kBloodLabelPath);
    headLabelPrefab = LoadTemplate(kHeadLabelPath);
    bloodProgressMonsterPrefab = LoadTemplate(kMonsterProgressPath);
    bloodProgressHeroPrefab = LoadTemplate(kHeroProgressPath);
    pickupProgressPrefab = LoadTemplate(kPickupProgressPath);
    directionUIPrefab = LoadTemplate(kDirectionUIPath);
    directionUIGoPrefab = LoadTemplate(kDirectionUIGoPath);
}

engine::GameObject *Label3DManager::root() {
    return go.Get();
}

engine::Camera *Label3DManager::uiCamera() {
    return _uiCamera.Get();
}

// Resets only while the registered root is this object or is already gone. If another manager has
// run Awake in the meantime, go points to that one, and a reset here would wipe its templates and
// bars.
void Label3DManager::OnDestroy() {
    if (go.Get() == gameObject() || !go)
        ResetState();
}

// Drops references without destroying scene objects: the registry and the caches hold handles, and
// resetting a template gives up only this class's share of it.
void Label3DManager::ResetState() {
    go = {};
    _uiCamera = {};
    _progressDict.clear();
    _bloodProgressMonsterPrefabCache.Clear();
    _bloodProgressHeroPrefabPrefabCache.Clear();
    _builder.clear();
    _labelPosCache.Clear();
    _headLabelCache.Clear();
    _bloodLabelPrefabPrefabCache.Clear();
    for (auto *prefab : {&bloodLabelPrefab, &headLabelPrefab, &bloodProgressMonsterPrefab, &bloodProgressHeroPrefab,
                         &pickupProgressPrefab, &directionUIPrefab, &directionUIGoPrefab})
        prefab->reset();
}

// Picks the cache and template by kind, spells content in that kind's characters and lets the
// Label3D component follow positionObj. Once RecycleLabel has run, the same object may be handed
// to another caller, so the returned pointer should not be kept. The text is built in the shared
// _builder, so calls must not overlap.
engine::GameObject *Label3DManager::Show3DLabel(ELabel3DType labelType, engine::Camera *game3DCamera,
                                                engine::GameObject *positionObj, const engine::Vector3 &offset,
                                                std::string_view content, const engine::Color &labelColor) {
    _builder.clear();
    bool head = labelType == ELabel3DType::headLabel;
    const std::shared_ptr<engine::Template> &prefab = head ? headLabelPrefab : bloodLabelPrefab;
    if (!go || !prefab) {
        engine::Log::Error("Label3DManager: no label root or template to show a label");
        return nullptr;
    }
    ListPrefabCache &cache = head ? _headLabelCache : _bloodLabelPrefabPrefabCache;
    engine::GameObject *label = cache.GetFromCacheWithoutIndex(*prefab);
    if (!label)
        return nullptr;
    label->SetActive(true);
    // RecycleLabel looks for Head or Blood in this name to find the cache, so the two places must
    // change together.
    label->SetName(head ? "HeadLabel" : "BloodLabel");
    Lattice::Util::AddChild(go.Get(), label);

    auto *text = label->GetComponentInChildren<engine::BitmapText>(true);
    auto setStyle = [&](float size, float spacing) {
        if (text) {
            text->fontSize = size;
            text->spacing = spacing;
        }
    };
    // Size and spacing are set while characters are appended, so an empty content keeps them.
    bool any = !content.empty();
    switch (labelType) {
    case ELabel3DType::heroBloodLabel:
    case ELabel3DType::heroReduceProperty:
        // "25" becomes "cf": 50 + 49 = 99 and 53 + 49 = 102.
        AppendShifted(_builder, content, 49);
        if (any)
            setStyle(28, -10);
        break;
    case ELabel3DType::monsterBloodLabel:
    case ELabel3DType::monsterReduceProperty:
        // Monster damage keeps its plain digits, so "25" stays "25".
        _builder.append(content);
        if (any)
            setStyle(28, -10);
        break;
    case ELabel3DType::critBloodLabel:
        // The prefix is written apart from the shifted digits so that it stays a "$": "25" gives
        // "$CF".
        _builder = "$";
        AppendShifted(_builder, content, 17);
        if (any)
            setStyle(28, -16);
        break;
    case ELabel3DType::monsterAddProperty:
        AppendShifted(_builder, content, 17);
        if (any)
            setStyle(28, -16);
        break;
    case ELabel3DType::missLabel:
        // Content is ignored here, so the style is set even when content is empty.
        _builder = "-";
        setStyle(28, -10);
        break;
    case ELabel3DType::recoveryBloodLabel:
        // "25" gives "+mp": 50 + 59 = 109 and 53 + 59 = 112.
        _builder = "+";
        AppendShifted(_builder, content, 59);
        if (any)
            setStyle(28, -10);
        break;
    case ELabel3DType::heroAddProperty:
        AppendShifted(_builder, content, 59);
        if (any)
            setStyle(28, -10);
        break;
    default:
        // Head labels land here and keep their size and spacing, as no case that sets a style
        // draws from their cache.
        _builder.append(content);
        break;
    }
    if (text) {
        text->SetText(_builder);
        text->color = labelColor;
    }
    Label3D *component = label->GetComponent<Label3D>();
    if (!positionObj || !component) {
        // Nothing to follow: back to the cache at once instead of hiding for good outside it.
        if (!component)
            engine::Log::Error("Label3DManager: the label template has no Label3D");
        RecycleLabel(label, nullptr);
        return nullptr;
    }
    component->SetContent(labelType, game3DCamera, _uiCamera.Get(), positionObj->transform(), offset);
    return label;
}

// The anchor is cached only when it carries Label3D::kAnchorName; another object passed as anchor
// is left alone. A label that is already being destroyed ends the call early, so its anchor is not
// cached either.
void Label3DManager::RecycleLabel(engine::GameObject *label, engine::GameObject *anchor) {
    if (!label || label->isDestroying())
        return;
    if (anchor && anchor->name() == Label3D::kAnchorName)
        _labelPosCache.RecycleToCache(anchor);
    const std::string &name = label->name();
    if (Contains(name, "Head")) {
        _headLabelCache.RecycleToCache(label);
    } else if (Contains(name, "Blood")) {
        _bloodLabelPrefabPrefabCache.RecycleToCache(label);
    } else {
        engine::Log::Error("destroy" + name);
        label->scene().Destroy(label);
    }
}

engine::GameObject *Label3DManager::ShowProgress(int64_t progressId, EProgress3DType proType,
                                                 engine::Camera *game3DCamera, engine::GameObject *positionObj,
                                                 const engine::Vector3 &offset, float content,
                                                 std::string_view playerName, std::string_view titleName,
                                                 EHeroType heroType) {
    (void)heroType;
    // Written as a negated comparison so that NaN takes the bar down too, along with 0, negatives
    // and values up to FLT_MIN; 0.01 keeps it.
    if (!(content > FLT_MIN)) {
        RemoveProgress(progressId);
        return nullptr;
    }
    // An id that has a bar keeps it, so proType picks the template only on creation. Passing
    // Monster for an id first shown as Player still updates the hero bar; remove the id first to
    // change the template.
    engine::GameObject *bar = FindProgress(progressId);
    if (!bar) {
        bool monster = proType == EProgress3DType::Monster;
        const std::shared_ptr<engine::Template> &prefab =
            monster ? bloodProgressMonsterPrefab : bloodProgressHeroPrefab;
        if (!go || !prefab) {
            engine::Log::Error("Label3DManager: no label root or bar template to show a bar");
            return nullptr;
        }
        ListPrefabCache &cache = monster ? _bloodProgressMonsterPrefabCache : _bloodProgressHeroPrefabPrefabCache;
        bar = cache.GetFromCacheWithoutIndex(*prefab);
        if (!bar)
            return nullptr;
        Lattice::Util::AddChild(go.Get(), bar);
        _progressDict[progressId] = bar;
    }
    if (auto *slider = bar->GetComponentInChildren<engine::Slider>(true))
        slider->SetValue(content);
    // Player and NPC bars share the hero template and cache, so each case undoes what the other
    // sets. A bar last used for an NPC has Backdrop and Progress hidden and NameLabel at 0; the
    // Player case shows them again and moves the label back to 33.
    switch (proType) {
    case EProgress3DType::Player:
        SetChildText(bar, "NameLabel", playerName);
        SetChildActive(bar, "Backdrop", true);
        SetChildActive(bar, "Progress", true);
        SetChildActive(bar, "TitleLabel", false);
        SetChildLocalY(bar, "NameLabel", 33);
        break;
    case EProgress3DType::Monster:
        SetChildText(bar, "NameLabel", playerName);
        break;
    case EProgress3DType::NPC:
        SetChildText(bar, "NameLabel", playerName);
        SetChildActive(bar, "Backdrop", false);
        SetChildActive(bar, "Progress", false);
        SetChildActive(bar, "TitleLabel", true);
        SetChildText(bar, "TitleLabel", titleName);
        SetChildLocalY(bar, "TitleLabel", 33);
        SetChildLocalY(bar, "NameLabel", 0);
        break;
    default:
        break;
    }
    // Applied after the switch on each call, so a change of debugLabels reaches an existing bar at
    // its next update. The text above is set even while it is hidden.
    SetChildActive(bar, "NameLabel", debugLabels);
    // Unlike in Show3DLabel, a missing positionObj does not give the widget back: the bar stays
    // registered with a null target.
    if (auto *progress = bar->GetComponentInChildren<Progress3D>(true)) {
        progress->progressId = progressId;
        progress->SetContent(ELabel3DType::bloodLabel, game3DCamera, _uiCamera.Get(),
                             positionObj ? positionObj->transform() : nullptr, offset);
    }
    return bar;
}

// Takes heroType and titleName in the opposite order; the type of the eighth argument selects the
// overload.
engine::GameObject *Label3DManager::ShowProgress(int64_t progressId, EProgress3DType proType,
                                                 engine::Camera *game3DCamera, engine::GameObject *positionObj,
                                                 const engine::Vector3 &offset, float content,
                                                 std::string_view playerName, EHeroType heroType,
                                                 std::string_view titleName) {
    return ShowProgress(progressId, proType, game3DCamera, positionObj, offset, content, playerName, titleName,
                        heroType);
}

// Lookup also prunes: when the bar was destroyed elsewhere its entry is erased, so ShowProgress
// makes a new bar instead of touching a dying one. Until then the dead entry still counts in
// progressCount.
engine::GameObject *Label3DManager::FindProgress(int64_t progressId) {
    auto it = _progressDict.find(progressId);
    if (it == _progressDict.end())
        return nullptr;
    engine::GameObject *bar = it->second.Get();
    if (!bar || bar->isDestroying()) {
        _progressDict.erase(it);
        return nullptr;
    }
    return bar;
}

// ShowProgress does not rename bars, so the name a bar was instantiated with must contain Monster
// or Hero. With neither, the bar is destroyed instead of cached.
void Label3DManager::RecycleBar(engine::GameObject *bar) {
    if (!bar || bar->isDestroying())
        return;
    const std::string &name = bar->name();
    if (Contains(name, "Monster")) {
        _bloodProgressMonsterPrefabCache.RecycleToCache(bar);
    } else if (Contains(name, "Hero")) {
        // The next user of a hero-template bar may not set the name label: start it blank and
        // where the template put it.
        if (auto *progress = bar->GetComponentInChildren<Progress3D>(true))
            progress->RestoreNameLabel();
        _bloodProgressHeroPrefabPrefabCache.RecycleToCache(bar);
    } else {
        bar->scene().Destroy(bar);
    }
}

void Label3DManager::RemoveProgress(int64_t progressId) {
    auto it = _progressDict.find(progressId);
    if (it == _progressDict.end())
        return;
    engine::GameObject *bar = it->second.Get();
    // The pointer is read before the erase, which invalidates the iterator, and the id is free
    // before the bar is deactivated. The pointer may be null here; RecycleBar accepts that.
    _progressDict.erase(it);
    RecycleBar(bar);
}

// Works on a copy of the handles with the registry already empty, so code that runs while a bar is
// deactivated can look up or remove ids without disturbing the loop. Each handle is resolved only
// at its turn.
void Label3DManager::Clear3DProgress() {
    std::vector<engine::Handle<engine::GameObject>> bars;
    for (const auto &entry : _progressDict)
        bars.push_back(entry.second);
    _progressDict.clear();
    for (const engine::Handle<engine::GameObject> &bar : bars)
        RecycleBar(bar.Get());
}

// The bar is neither registered nor cached, so RemoveProgress and Clear3DProgress do not reach it.
engine::GameObject *Label3DManager::Show2dProgress(EProgress3DType proType, float durtime) {
    if (proType != EProgress3DType::PickUp || !go || !pickupProgressPrefab)
        return nullptr;
    engine::GameObject *bar = engine::Engine::Current().Instantiate(*pickupProgressPrefab);
    if (!bar)
        return nullptr;
    if (auto *progress = bar->GetComponent<Progress2D>())
        progress->SetContentAutoProgress(durtime);
    Lattice::Util::AddChild(go.Get(), bar);
    return bar;
}

namespace {

// Makes a new arrow on each call and returns what SetContent hands back; null means no root,
// template, copy or DirectionUI3D.
DirectionUI3D *ShowArrow(const std::shared_ptr<engine::Template> &prefab, engine::GameObject *root,
                         engine::Camera *gameCamera, engine::Camera *uiCamera, engine::Transform *targetAnchor) {
    if (!root || !prefab)
        return nullptr;
    engine::GameObject *arrow = engine::Engine::Current().Instantiate(*prefab);
    if (!arrow)
        return nullptr;
    Lattice::Util::AddChild(root, arrow);
    DirectionUI3D *direction = arrow->GetComponent<DirectionUI3D>();
    if (!direction) {
        engine::Log::Error("Label3DManager: the arrow template has no DirectionUI3D: " + prefab->name());
        return nullptr;
    }
    return direction->SetContent(gameCamera, uiCamera, targetAnchor);
}

} // namespace

DirectionUI3D *Label3DManager::ShowDirectionUI(engine::Camera *gameCamera, engine::Transform *targetAnchor) {
    return ShowArrow(directionUIPrefab, go.Get(), gameCamera, _uiCamera.Get(), targetAnchor);
}

DirectionUI3D *Label3DManager::ShowDirectionGoUI(engine::Camera *gameCamera, engine::Transform *targetAnchor) {
    return ShowArrow(directionUIGoPrefab, go.Get(), gameCamera, _uiCamera.Get(), targetAnchor);
}
