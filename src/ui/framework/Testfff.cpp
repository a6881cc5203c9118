#include "ui/framework/Testfff.h"

#include "engine/Log.h"

void Testfff::Start() {
    engine::Log::Error("fdfdfdfdfdfdfdfdfdfdfdf");
}
