/*
 * Binds a button click to a component method chosen by name, with fixed arguments. The name is
 * resolved only at the click, so a wrong name or argument list is logged then and not when the
 * button is wired.
 */
#include "ui/framework/ButtonPlus.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"

void ButtonPlus::AddClickMethod(engine::Button *btn, engine::Component *methodScript, const std::string &methodName,
                                std::vector<std::any> objs) {
    if (!methodScript || methodName.empty()) {
        engine::Log::Error("ButtonPlus: the method script or the method name is missing");
        return;
    }
    if (!btn) {
        engine::Log::Error("Button component is not exist, can't use this method ! ");
        return;
    }
    // Reached only after the checks above, so a rejected call leaves the button's earlier
    // listeners in place.
    btn->onClick.RemoveAllListeners();
    // A handle instead of the raw pointer: the script may be destroyed before the button, and a
    // click then does nothing.
    engine::Handle<engine::Component> script = methodScript;
    btn->onClick.AddListener([script, methodName, objs = std::move(objs)] {
        engine::Component *target = script.Get();
        if (!target)
            return;
        switch (engine::Engine::Current().components().SendMessage(*target, methodName, objs)) {
        case engine::MessageResult::Delivered: break;
        case engine::MessageResult::NoReceiver:
            engine::Log::Error("Could not find method '" + methodName + "' on " + target->typeName());
            break;
        case engine::MessageResult::BadArguments:
            engine::Log::Error("Method '" + methodName + "' on " + target->typeName() + " does not take these arguments");
            break;
        }
    });
}
