/*
 * Puts an animated stage entity under a UI transform and takes it away again. Replace clears the
 * held entity before it spawns the next, so a handle stands for one picture at most.
 */
#include "ui/screens/meta/baikePicture.h"

#include <memory>

#include "app/Main.h"
#include "battle/entity/BaseStageEntity.h"
#include "battle/entity/EffectModel.h"
#include "battle/manager/EntityManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace baikepicture {

void Clear(engine::Handle<BaseStageEntity> &held) {
    if (BaseStageEntity *entity = held.Get())
        entity->Clear();
    held = {};
}

engine::Handle<BaseStageEntity> Spawn(const std::string &path, engine::Transform *icon) {
    EntityManager *entities = Main::GetEntityManager();
    // An empty path ends here, so Replace with no path simply leaves the holder without a picture.
    if (path.empty() || !icon || !entities)
        return {};
    EffectModel model;
    model.id = entities->CreateID();
    model.path = path;
    model.play = true;
    model.push = true;
    model.isStageLayer = false;
    model.isOnSocket = true;
    model.localScale = engine::Vector3::One();
    // The body is only available once loading has finished, so its scale is set in this callback,
    // apart from the holder's scale below.
    model.loadFinishCallback = [](engine::GameObject *body) {
        if (body)
            body->transform()->SetLocalScale(engine::Vector3::One());
    };
    BaseStageEntity *entity = entities->OnSpawn<BaseStageEntity>(std::move(model));
    if (!entity)
        return {};
    engine::Transform *holder = entity->transform();
    // The parent is set first so that the local position and scale that follow are relative to
    // icon.
    holder->SetParent(icon);
    holder->SetLocalPosition(engine::Vector3());
    holder->SetLocalScale(engine::Vector3::One());
    return engine::Handle<BaseStageEntity>(entity);
}

void Replace(engine::Handle<BaseStageEntity> &held, const std::string &path, engine::Transform *icon) {
    Clear(held);
    held = Spawn(path, icon);
}

} // namespace baikepicture
