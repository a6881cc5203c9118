#pragma once

#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class AssetStore;
class Time;

// What the modules below the frame loop may reach of the running engine: its clock, its asset
// store, its systems and a quit request. The engine (runtime) is the implementation; systems take
// an EngineContext so that no module under runtime includes the engine itself.
class EngineContext {
public:
    // The running engine, or null.
    static EngineContext *CurrentOrNull();

    virtual Time &time() = 0;
    virtual AssetStore &assets() = 0;
    virtual void RequestQuit() = 0;
    // The window lost the input focus: the components hear OnApplicationFocus(false).
    virtual void ReportFocusLost() = 0;

    // The first system of type T, or null.
    template <class T>
    T *GetSystem() const {
        for (const auto &s : systems())
            if (T *t = dynamic_cast<T *>(s.get()))
                return t;
        return nullptr;
    }

protected:
    EngineContext() = default;
    virtual ~EngineContext() = default;
    EngineContext(const EngineContext &) = delete;
    EngineContext &operator=(const EngineContext &) = delete;

    virtual const std::vector<std::unique_ptr<EngineSystem>> &systems() const = 0;
    // The engine marks itself current when it starts and clears that when it ends.
    static void SetCurrent(EngineContext *context);
};

}  // namespace engine
