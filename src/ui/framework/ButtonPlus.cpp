#include "ui/framework/ButtonPlus.h"

#include <map>
#include <utility>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Log.h"

namespace {

std::map<std::pair<std::string, std::string>, ButtonPlus::Method> &Methods() {
    static std::map<std::pair<std::string, std::string>, ButtonPlus::Method> methods;
    return methods;
}

} // namespace

void ButtonPlus::RegisterMethod(const std::string &typeName, const std::string &methodName, Method method) {
    Methods()[{typeName, methodName}] = std::move(method);
}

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
    btn->onClick.RemoveAllListeners();
    engine::Handle<engine::Component> script = methodScript;
    btn->onClick.AddListener([script, methodName, objs = std::move(objs)] {
        engine::Component *target = script.Get();
        if (!target)
            return;
        auto it = Methods().find({target->typeName(), methodName});
        if (it == Methods().end()) {
            engine::Log::Error("Could not find method '" + methodName + "' on " + target->typeName());
            return;
        }
        it->second(*target, objs);
    });
}
