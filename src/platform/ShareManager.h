#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

// Sharing, dormant: no code calls it, and a share request only keeps its callback.
class ShareManager : public engine::Component {
public:
    engine::Handle<engine::Text> msgText;

    // The started instance, or null.
    static ShareManager *Get() { return _instance.Get(); }
    void Start() override { _instance = this; }

    void OnClickedToShare(std::function<void()> shareFinishCallback) {
        _shareFinishCallback = std::move(shareFinishCallback);
    }
    void OnClickedToLogin() {}

private:
    static inline engine::Handle<ShareManager> _instance;
    std::function<void()> _shareFinishCallback;
};
