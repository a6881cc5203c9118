/*
 * Chooses the host of a battle sequence: Main if there is one, else the component passed in, with
 * a single warning per run shared by all callers.
 */
#include "battle/entity/mainHost.h"

#include "app/Main.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace mainhost {

engine::SequenceHandle Start(engine::Sequence sequence, engine::Component &fallback) {
    if (Main *main = Main::GetInstance())
        return main->StartSequence(std::move(sequence));
    static bool warned = false;
    if (!warned) {
        warned = true;
        engine::Log::Warning("No Main to host a battle sequence; it runs on " + fallback.name());
    }
    return fallback.StartSequence(std::move(sequence));
}

} // namespace mainhost
