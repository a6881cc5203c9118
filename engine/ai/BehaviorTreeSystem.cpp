/*
 * Registers the stock idle task when the system is built and teaches the asset store to turn a
 * .json file into a behaviour tree. The loader looks up the running system at load time, so task
 * names resolve against the registry as it stands at that moment.
 */
#include "engine/ai/BehaviorTreeSystem.h"

#include "engine/ai/BehaviorTreeAsset.h"
#include "engine/ai/IdleTask.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/EngineContext.h"
#include "engine/assets/jsonText.h"
#include "engine/core/Log.h"

namespace engine {

BehaviorTreeSystem::BehaviorTreeSystem() { _tasks.Register<IdleTask>("Idle"); }

BehaviorTreeSystem *BehaviorTreeSystem::Current() {
    EngineContext *engine = EngineContext::CurrentOrNull();
    return engine ? engine->GetSystem<BehaviorTreeSystem>() : nullptr;
}

void BehaviorTreeSystem::RegisterAssetType(AssetStore &store) {
    store.RegisterType<BehaviorTreeAsset>(
        {".json"}, [](AssetStore &, const std::string &path, const std::filesystem::path &file) -> std::shared_ptr<Asset> {
            BehaviorTreeSystem *system = Current();
            if (!system) {
                Log::Error("Behaviour tree " + path + " cannot load: no behaviour-tree system");
                return nullptr;
            }
            nlohmann::json json = ReadJsonFile(file, "Behaviour tree", path);
            // A discarded value means there is no document to parse, so the load ends with null.
            if (json.is_discarded())
                return nullptr;
            return BehaviorTreeAsset::Parse(json, path, system->tasks());
        });
}

}  // namespace engine
