#pragma once

#include <map>

#include "battle/manager/LanguageType.h"
#include "engine/core/Handle.h"
#include "ui/framework/BaseView.h"

namespace engine {
class Image;
class Text;
} // namespace engine
class HButton;

// The language choice ("LanguageView"): ten buttons, each marked while its language is the
// display language; a tap switches the game's language at once.
class LanguageView : public BaseView {
public:
    static constexpr const char *kViewName = "LanguageView";
    static constexpr const char *kClick = "audio/ui/char_skill_btn_click";
    static constexpr int kOkTextId = 4010;

    // Set on the template.
    engine::Handle<HButton> chineseBtn, englishBtn, japanBtn, garmanyBtn, koreaBtn, italyBtn, russianBtn, portugueseBtn,
        frenceBtn, spanishBtn;
    engine::Handle<HButton> obBtn;
    engine::Handle<engine::Text> okText;

    void ViewBind() override;

    void InitValue();
    void SetSelectImage();

    struct Choice {
        engine::Handle<HButton> LanguageView::*button;
        const char *field;
        LanguageType language;
    };
    // The buttons and the language each selects.
    static const Choice (&Choices())[10];

    const std::map<LanguageType, engine::Handle<engine::Image>> &selectImageMap() const { return _selectImageMap; }

private:
    std::map<LanguageType, engine::Handle<engine::Image>> _selectImageMap;
};
