#pragma once

#include <string_view>

#include "engine/Component.h"
#include "ui/framework/uiManagerLabelTypes.h"

namespace engine {
class GameObject;
}

// The view manager: shows and hides the screens' views by name. Main adds it to "UIMainRoot" at
// start-up. For now it is a stand-in that logs each request and creates no view; the view manager
// proper replaces these bodies and keeps the signatures the view actions call.
class UIManager : public engine::Component {
public:
    // Creates the view on first use and shows it; returns the view object, or null on failure.
    engine::GameObject *ShowPersistentView(std::string_view name, bool isBack);
    // Starts hiding a shown view; nothing for a name that is not shown.
    void HidePersistentView(std::string_view name);
    // The view object of a shown view, or null.
    engine::GameObject *GetPersistentView(std::string_view name) const;

    // World-anchored labels and bars: forwarders to Label3DManager, bodies in UIManagerLabels.cpp.
public:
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
};
