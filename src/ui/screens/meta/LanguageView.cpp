/*
 * Fills the language choice and switches the game's language on a tap. InitValue walks the Choices
 * table twice, first to collect the mark of each button into _selectImageMap, then to wire the
 * taps. A tap sets the language through MyGameManager, after which SetSelectImage redraws the
 * marks and the OK text from LanguageManager::Language.
 */
#include "ui/screens/meta/LanguageView.h"

#include "app/Main.h"
#include "battle/manager/LanguageManager.h"
#include "battle/manager/MyGameManager.h"
#include "data/TranslateConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/AdsManager.h"
#include "ui/framework/HButton.h"
#include "ui/framework/UIManager.h"
#include "ui/screens/screenParts.h"
#include "ui/screens/screenSound.h"
#include "ui/screens/viewContracts.h"

// The size is part of the type: a new row means raising the 10 here, on the array and in the
// header. A row too few would still compile and leave a null member pointer that InitValue
// dereferences.
const LanguageView::Choice (&LanguageView::Choices())[10] {
    static const Choice choices[10] = {
        {&LanguageView::chineseBtn, "chineseBtn", LanguageType::chinese},
        {&LanguageView::englishBtn, "englishBtn", LanguageType::english},
        {&LanguageView::japanBtn, "japanBtn", LanguageType::japanese},
        {&LanguageView::garmanyBtn, "garmanyBtn", LanguageType::germany},
        {&LanguageView::koreaBtn, "koreaBtn", LanguageType::korea},
        // Kept: this button selects traditional Chinese, and no button selects Italian.
        {&LanguageView::italyBtn, "italyBtn", LanguageType::fanwen},
        {&LanguageView::russianBtn, "russianBtn", LanguageType::russian},
        {&LanguageView::portugueseBtn, "portugueseBtn", LanguageType::portuguese},
        {&LanguageView::frenceBtn, "frenceBtn", LanguageType::france},
        {&LanguageView::spanishBtn, "spanishBtn", LanguageType::spanish},
    };
    return choices;
}

void LanguageView::ViewBind() {
    BaseView::ViewBind();
    RegisterAction("LanguageViewAction");
    viewcontracts::LogOnce(kViewName, gameObject());
}

void LanguageView::InitValue() {
    _selectImageMap.clear();
    for (const Choice &choice : Choices()) {
        // A button without children gets no entry in the map, yet the second loop still wires it:
        // it works, only unmarked.
        HButton *button = (this->*choice.button).Get();
        if (!button || button->transform()->childCount() == 0)
            continue;
        _selectImageMap[choice.language] =
            button->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>();
    }
    SetSelectImage();
    screenparts::SetText(okText.Get(), TranslateConfig::GetLValue(kOkTextId));
    engine::Handle<LanguageView> self(this);
    for (const Choice &choice : Choices())
        if (HButton *button = (this->*choice.button).Get())
            button->onClickAction = [self, language = choice.language](HButton *) {
                screensound::Play(kClick);
                if (MyGameManager *game = Main::GetGameManager())
                    game->SetLanguage(language);
                // Comes after SetLanguage because SetSelectImage reads the language that call
                // changes.
                if (LanguageView *v = self.Get())
                    v->SetSelectImage();
            };
    if (HButton *ok = obBtn.Get())
        ok->onClickAction = [](HButton *) {
            AdsManager::GetInstance().ShowInterstitialByPercent(100);
            if (UIManager *ui = Main::GetUIManager())
                ui->HidePersistentView(kViewName);
        };
}

void LanguageView::SetSelectImage() {
    // A language without an entry matches nothing, so every mark goes off.
    for (const auto &[language, mark] : _selectImageMap)
        if (engine::Image *image = mark.Get())
            image->gameObject()->SetActive(language == LanguageManager::Language);
    screenparts::SetText(okText.Get(), TranslateConfig::GetLValue(kOkTextId));
}
