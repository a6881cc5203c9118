/*
 * Reports its start through the error log with fixed text.
 */
#include "ui/framework/Testfff.h"

#include "engine/core/Log.h"

void Testfff::Start() {
    engine::Log::Error("fdfdfdfdfdfdfdfdfdfdfdf");
}
