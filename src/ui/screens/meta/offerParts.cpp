/*
 * Holds the decoration switch and the button wiring shared by the video offers.
 */
#include "ui/screens/meta/offerParts.h"

#include <string>

#include "app/Main.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "ui/framework/HButton.h"
#include "ui/framework/UIManager.h"

namespace offerparts {

// An index outside the list, such as -1, hides all decorations; unset entries are skipped but keep
// their place in the count.
void ShowDecoration(const std::vector<engine::Handle<engine::Transform>> &decorations, int d) {
    for (size_t i = 0; i < decorations.size(); ++i)
        if (engine::Transform *t = decorations[i].Get())
            t->gameObject()->SetActive(static_cast<int>(i) == d);
}

// Each watch button gets its own copy of onWatch, which must hold a callable because a press runs
// it untested.
void WireButtons(HButton *watchBig, HButton *watch, HButton *ok, const char *viewName, std::function<void()> onWatch) {
    for (HButton *button : {watchBig, watch})
        if (button)
            button->onClickAction = [onWatch](HButton *) { onWatch(); };
    // The name is copied into the closure, so viewName need not outlive this call.
    if (ok)
        ok->onClickAction = [name = std::string(viewName)](HButton *) {
            if (UIManager *ui = Main::GetUIManager())
                ui->HidePersistentView(name);
        };
}

} // namespace offerparts
