#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "ui/framework/BaseView.h"
#include "ui/screens/kit/CloneList.h"

namespace engine {
class GameObject;
class Text;
class Transform;
} // namespace engine
class CharacterItem;
class HButton;

// The older character list: one card per character row. Nothing in the game opens it; the
// character screen serves the same purpose.
class CharacterView : public BaseView {
public:
    static constexpr const char *kViewName = "CharacterView";

    // Set on the template.
    // The card template; clones go under its parent.
    engine::Handle<engine::Transform> cItem;
    // Full-area button that hides the description panel.
    engine::Handle<HButton> containerBtn;
    engine::Handle<engine::Transform> skillDiscription;
    engine::Handle<engine::Text> xinghunText;
    engine::Handle<HButton> okBtn;

    // The cards of the current opening.
    std::vector<engine::Handle<engine::GameObject>> itemList;
    std::vector<engine::Handle<CharacterItem>> characterItemList;

    void ViewBind() override;

    void InitValue();
    void InitAction();
    void RefreshXinghun();
    // Clears every card's picture.
    void Close();

private:
    CloneList _cards;
};
