/*
 * Passes the view manager's requests for 3D labels, progress displays and direction markers
 * straight on to Label3DManager and returns its results unchanged, without reading or changing any
 * state of UIManager.
 */
#include "ui/framework/Label3DManager.h"
#include "ui/framework/UIManager.h"

engine::GameObject *UIManager::Show3DLabel(ELabel3DType labelType, engine::Camera *game3DCamera,
                                           engine::GameObject *positionObj, const engine::Vector3 &offset,
                                           std::string_view content, const engine::Color &labelColor) {
    return Label3DManager::Show3DLabel(labelType, game3DCamera, positionObj, offset, content, labelColor);
}

engine::GameObject *UIManager::ShowProgress(int64_t progressId, EProgress3DType proType, engine::Camera *game3DCamera,
                                            engine::GameObject *positionObj, const engine::Vector3 &offset,
                                            float content, std::string_view playerName, EHeroType heroType,
                                            std::string_view titleName) {
    // titleName goes before heroType in this call, the reverse of the order in this method's own
    // parameter list, so the two lists cannot be matched by position.
    return Label3DManager::ShowProgress(progressId, proType, game3DCamera, positionObj, offset, content, playerName,
                                        titleName, heroType);
}

DirectionUI3D *UIManager::ShowDirectionUI(engine::Camera *gameCamera, engine::Transform *targetAnchor) {
    return Label3DManager::ShowDirectionUI(gameCamera, targetAnchor);
}

DirectionUI3D *UIManager::ShowDirectionGoUI(engine::Camera *gameCamera, engine::Transform *targetAnchor) {
    return Label3DManager::ShowDirectionGoUI(gameCamera, targetAnchor);
}

engine::GameObject *UIManager::Show2dProgress(EProgress3DType proType, float durTime) {
    (void)proType;
    // The type passed on is fixed to PickUp: whatever proType a caller gives, only durTime makes a
    // difference to the result.
    return Label3DManager::Show2dProgress(EProgress3DType::PickUp, durTime);
}
