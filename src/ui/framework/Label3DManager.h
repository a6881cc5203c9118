#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "ui/framework/ListPrefabCache.h"
#include "ui/framework/label3DTypes.h"

namespace engine {
class Camera;
class GameObject;
class Template;
class Transform;
} // namespace engine

class DirectionUI3D;

// The registry of world-anchored widgets: floating labels, hit-point bars, direction arrows and
// the pickup bar, all children of one world-label canvas drawn by the UI camera. It sits on that
// canvas object in the scene; its state is class-wide. Battle code reaches it through UIManager's
// forwarders, and calls RemoveProgress on every exit of an entity and Clear3DProgress when a
// battle ends.
class Label3DManager : public engine::Component {
public:
    static constexpr std::string_view kUICameraName = "UICamera";
    static constexpr std::string_view kBloodLabelPath = "UI/CameraLabel/3DLabelTemplate";
    static constexpr std::string_view kHeadLabelPath = "UI/CameraLabel/3DHeadLabelTemplate";
    static constexpr std::string_view kMonsterProgressPath = "UI/CameraLabel/3DBloodProgressMonsterPrefab";
    static constexpr std::string_view kHeroProgressPath = "UI/CameraLabel/3DBloodProgressHeroPrefab";
    static constexpr std::string_view kPickupProgressPath = "UI/CameraLabel/2DPickupProgressPrefab";
    static constexpr std::string_view kDirectionUIPath = "UI/CameraLabel/DirectionUI3D";
    static constexpr std::string_view kDirectionUIGoPath = "UI/CameraLabel/DirectionUIGo3D";

    // A floating label at positionObj + offset. Without positionObj the label is recycled at once
    // and null is returned.
    static engine::GameObject *Show3DLabel(ELabel3DType labelType, engine::Camera *game3DCamera,
                                           engine::GameObject *positionObj, const engine::Vector3 &offset,
                                           std::string_view content, const engine::Color &labelColor);
    // Creates, updates or (content 0 or less) takes down the bar with that id; returns the bar, or
    // null when it was taken down or not created.
    static engine::GameObject *ShowProgress(int64_t progressId, EProgress3DType proType, engine::Camera *game3DCamera,
                                            engine::GameObject *positionObj, const engine::Vector3 &offset,
                                            float content, std::string_view playerName, EHeroType heroType,
                                            std::string_view titleName);
    static engine::GameObject *ShowProgress(int64_t progressId, EProgress3DType proType, engine::Camera *game3DCamera,
                                            engine::GameObject *positionObj, const engine::Vector3 &offset,
                                            float content, std::string_view playerName, std::string_view titleName,
                                            EHeroType heroType);
    // A pickup bar; null unless proType is PickUp.
    static engine::GameObject *Show2dProgress(EProgress3DType proType, float durtime);
    static DirectionUI3D *ShowDirectionUI(engine::Camera *gameCamera, engine::Transform *targetAnchor);
    static DirectionUI3D *ShowDirectionGoUI(engine::Camera *gameCamera, engine::Transform *targetAnchor);

    // Takes the bar of an id down (the entity left); nothing for an unknown id.
    static void RemoveProgress(int64_t progressId);
    // Takes every bar down and empties the registry (the battle ended).
    static void Clear3DProgress();

    // The holders' names over the bars are a debugging aid: the bar templates keep "NameLabel"
    // (and its text) hidden unless this is set (the --debug-labels option).
    static inline bool debugLabels = false;

    // The registered bar of an id, or null.
    static engine::GameObject *FindProgress(int64_t progressId);
    static size_t progressCount() { return _progressDict.size(); }
    static engine::GameObject *root();
    static engine::Camera *uiCamera();

    // Recycles a floating label (Label3D's end of animation).
    static void RecycleLabel(engine::GameObject *label, engine::GameObject *anchor);
    static ListPrefabCache &labelPosCache() { return _labelPosCache; }

    void Awake() override;
    void OnDestroy() override;

private:
    static void RecycleBar(engine::GameObject *bar);
    static void ResetState();

    static inline engine::Handle<engine::GameObject> go;
    static inline engine::Handle<engine::Camera> _uiCamera;
    static inline std::shared_ptr<engine::Template> bloodLabelPrefab;
    static inline std::shared_ptr<engine::Template> headLabelPrefab;
    static inline std::shared_ptr<engine::Template> bloodProgressMonsterPrefab;
    static inline std::shared_ptr<engine::Template> bloodProgressHeroPrefab;
    static inline std::shared_ptr<engine::Template> pickupProgressPrefab;
    static inline std::shared_ptr<engine::Template> directionUIPrefab;
    static inline std::shared_ptr<engine::Template> directionUIGoPrefab;
    static inline std::map<int64_t, engine::Handle<engine::GameObject>> _progressDict;
    static inline ListPrefabCache _bloodProgressMonsterPrefabCache;
    static inline ListPrefabCache _bloodProgressHeroPrefabPrefabCache;
    static inline std::string _builder;
    static inline ListPrefabCache _labelPosCache;
    static inline ListPrefabCache _headLabelCache;
    static inline ListPrefabCache _bloodLabelPrefabPrefabCache;
};
