// The battle scenes family of the content validator: the scene objects the battle set-up spawns
// (a ground over the whole field, a hero slot with careers that have bodies), their crystals and
// the tap marker with its drag line.
#include <string>

#include "battle/manager/SlotPlayerEntity.h"
#include "battle/manager/battleAssets.h"
#include "data/CharacterInfoConfig.h"
#include "effects/LineController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/runtime/Engine.h"
#include "validation/ContentValidator.h"

namespace {

// The field the ground must cover, in world units.
constexpr float kFieldLeft = -8.0f, kFieldRight = 8.0f, kFieldBottom = -4.0f, kFieldTop = 4.0f;

// The box has to contain the whole field, and touching edges count. A box of size 16 x 8 at scale
// 1, centred on the origin, has half extents 8 and 4 and just passes; moved to x = 0.5 its left
// edge lies at -7.5 and it fails.
bool CoversField(const engine::BoxCollider2D &box) {
    engine::Vector3 c = box.transform()->position();
    engine::Vector3 s = box.transform()->lossyScale();
    // A mirrored object has a negative scale; without the absolute value its half extents would
    // turn negative and the edges would swap sides. Size 8 at scale -2 gives a half width of 8.
    float halfW = box.size.x * std::abs(s.x) / 2.0f, halfH = box.size.y * std::abs(s.y) / 2.0f;
    float x = c.x + box.offset.x, y = c.y + box.offset.y;
    return x - halfW <= kFieldLeft && x + halfW >= kFieldRight && y - halfH <= kFieldBottom && y + halfH >= kFieldTop;
}

} // namespace

void ContentValidator::CheckBattleScenes() {
    for (std::string_view view : battleassets::kSceneObjects) {
        const std::string path(view);
        const std::string file = TemplateFile(path);
        RequireTemplate(path, file, 0);
        // A path that is not in the set after RequireTemplate is not instantiated, so its further
        // checks are skipped.
        if (!_checkedTemplates.count(path))
            continue;
        engine::GameObject *go = nullptr;
        {
            // The entries of this capture are not read: what gets logged while instantiating is
            // not turned into problems here.
            engine::LogCapture quiet;
            go = _engine.Instantiate(path);
        }
        if (!go)
            continue;
        // Instantiating defines the template's layers.
        const int terrian = _engine.layers().NameToLayer("Terrian");
        if (go->transform()->childCount() == 0)
            Problem(file, 0, "the scene object has no first child to activate");
        // One collider has to cover the field alone. Two boxes that each cover half of it leave
        // the flag false.
        bool ground = false;
        for (engine::BoxCollider2D *box : go->GetComponentsInChildren<engine::BoxCollider2D>(true))
            if (box->gameObject()->layer() == terrian && CoversField(*box))
                ground = true;
        if (!ground)
            Problem(file, 0, "no ground collider on layer \"Terrian\" covers the field x -8..8, y -4..4");
        std::vector<SlotPlayerEntity *> slots = go->GetComponentsInChildren<SlotPlayerEntity>(true);
        if (slots.size() != 1)
            Problem(file, 0, "the scene object needs exactly one hero slot, it has " + std::to_string(slots.size()));
        // The loop runs over whatever was found, so with two slots the careers of both are still
        // checked after the count is reported.
        for (SlotPlayerEntity *slot : slots) {
            if (slot->playerTypeList.size() < 2)
                Problem(file, 0, "the hero slot offers fewer than two careers");
            for (int type : slot->playerTypeList) {
                const CharacterInfoConfig *row = CharacterInfoConfig::GetCharacterInfoConfig(type);
                // A career without a row and a row with an empty path end in the same problem, and
                // the null test has to come first.
                if (!row || row->path.empty())
                    Problem(file, 0, "hero career " + std::to_string(type) + " has no body in config/character_info");
            }
        }
        // The instance leaves the scene before the next path is instantiated. An early exit added
        // between Instantiate and this point would leave it behind.
        _engine.scene().Destroy(go);
        _engine.scene().FlushDestroyed();
    }
    // A scene number for which SceneFor has no entry is passed over without a problem.
    for (int scene = 1; scene <= 4; ++scene)
        if (auto entry = battleassets::SceneFor(scene))
            RequireTemplate(std::string(entry->crystal), "the battle set-up", 0);
    const std::string marker(battleassets::kTapMarker);
    RequireTemplate(marker, TemplateFile(marker), 0);
    RequireTemplate(std::string(battleassets::kSelectMarker), "the battle set-up", 0);
    if (_checkedTemplates.count(marker)) {
        // This capture lasts to the end of the block, so it also spans the component check and the
        // destruction.
        engine::LogCapture quiet;
        if (engine::GameObject *go = _engine.Instantiate(marker)) {
            if (!go->GetComponent<LineController>())
                Problem(TemplateFile(marker), 0, "the tap marker has no LineController for the drag line");
            _engine.scene().Destroy(go);
            _engine.scene().FlushDestroyed();
        }
    }
}
