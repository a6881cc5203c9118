/*
 * Switches a button's interaction and sets the battle team's tap flag for the screens.
 */
#include "ui/screens/screenParts.h"

#include "app/Main.h"
#include "battle/manager/SelfTeamManager.h"
#include "engine/ui/Image.h"
#include "ui/framework/HButton.h"

namespace screenparts {

void SetPressable(HButton *btn, bool pressable) {
    if (!btn)
        return;
    btn->interactable = pressable;
    // Only an Image on the button's own object is changed, not those of its children.
    if (engine::Image *own = btn->GetComponent<engine::Image>())
        own->raycastTarget = pressable;
}

void SetTapUI(bool value) {
    if (SelfTeamManager *team = Main::GetSelfTeamManager())
        team->tapUI = value;
}

} // namespace screenparts
