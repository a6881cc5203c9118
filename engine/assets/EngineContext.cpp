/*
 * Keeps the process-wide pointer to the current engine context, not owned and null until
 * SetCurrent runs.
 */
#include "engine/assets/EngineContext.h"

namespace engine {

namespace {

EngineContext *g_current = nullptr;

}  // namespace

EngineContext *EngineContext::CurrentOrNull() { return g_current; }

void EngineContext::SetCurrent(EngineContext *context) { g_current = context; }

}  // namespace engine
