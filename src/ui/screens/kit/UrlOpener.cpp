/*
 * Decides where a web address goes: to an installed hook first, then through the scheme check,
 * then to the log or UIUtils. The hook therefore also receives addresses the check would refuse.
 */
#include "ui/screens/kit/UrlOpener.h"

#include "core/UIUtils.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

bool UrlOpener::Open(std::string_view url) {
    if (const Hook &hook = Installed())
        return hook(url);
    if (!UIUtils::IsOpenableUrl(url)) {
        engine::Log::Warning("OpenURL refused (only http and https addresses are opened): " + std::string(url));
        return false;
    }
    if (engine::Engine::Current().options().headless) {
        engine::Log::Info("OpenURL (headless, not opened): " + std::string(url));
        return true;
    }
    return UIUtils::GetInstance().OpenURL(url);
}

void UrlOpener::Install(Hook hook) {
    Installed() = std::move(hook);
}

// Created on first use, so Install works even during static initialization.
UrlOpener::Hook &UrlOpener::Installed() {
    static Hook hook;
    return hook;
}
