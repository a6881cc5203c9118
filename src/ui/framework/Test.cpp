/*
 * Runs an endless sequence from Start that asks the view manager for a blue label, offset by 7 in
 * y; a round without a manager is skipped and the loop goes on.
 */
#include "ui/framework/Test.h"

#include "app/Main.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "ui/framework/UIManager.h"

void Test::Start() {
    StartSequence(ShowLabels());
}

engine::Sequence Test::ShowLabels() {
    co_await engine::NextFrame{};
    for (;;) {
        co_await engine::WaitSeconds(2.3f);
        if (UIManager *ui = Main::GetUIManager())
            ui->Show3DLabel(ELabel3DType::heroBloodLabel, engine::Camera::main(), gameObject(), {0, 7, 0}, "123456",
                            engine::Color(0, 0, 1, 1));
    }
}
