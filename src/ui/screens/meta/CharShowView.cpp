/*
 * Fills a card for one character type: its picture object, its translated texts and the stats of
 * its level. InitValue does this at each opening, then arms the exit guard and binds the OK button
 * with the opener's callback. The press leads to Confirm, which runs the callback, hides the
 * picture and asks for the card to be closed. _currentGo carries the shown picture from one
 * opening to the next, so that it can be hidden first.
 */
#include "ui/screens/meta/CharShowView.h"

#include <string>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "battle/manager/MyGameManager.h"
#include "data/CharacterInfoConfig.h"
#include "data/CharacterLevelPropertyConfig.h"
#include "data/TranslateConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "progress/CharacterLevelManager.h"
#include "ui/framework/HButton.h"
#include "ui/screens/screenNotify.h"
#include "ui/screens/screenParts.h"
#include "ui/screens/viewContracts.h"

namespace {

// Works on the parent of the text, so whatever else sits in that row comes and goes with the
// number.
void ShowRowOf(engine::Text *text, bool shown) {
    engine::Transform *row = text ? text->transform()->parent() : nullptr;
    screenparts::SetShown(row ? row->gameObject() : nullptr, shown);
}

} // namespace

// The table holds member pointers, not handles: one static copy serves all views, and this->*field
// picks the object of the view at hand. Type 201, for example, leads to sniper_Icon.
const std::vector<std::pair<int, engine::Handle<engine::GameObject> CharShowView::*>> &CharShowView::Pictures() {
    static const std::vector<std::pair<int, engine::Handle<engine::GameObject> CharShowView::*>> pictures = {
        {100, &CharShowView::pc_Icon},          {101, &CharShowView::pc_dilong_Icon},
        {102, &CharShowView::pc_tianlong_Icon}, {200, &CharShowView::shooter_Icon},
        {201, &CharShowView::sniper_Icon},      {300, &CharShowView::master_Icon},
        {301, &CharShowView::zhaohuanshi_Icon}, {400, &CharShowView::lieren_Icon},
        {401, &CharShowView::longqishi_Icon},   {500, &CharShowView::yuanguwuling_Icon},
        {501, &CharShowView::qilongfashi_Icon},
    };
    return pictures;
}

void CharShowView::ViewBind() {
    BaseView::ViewBind();
    RegisterAction("CharShowViewAction");
    viewcontracts::LogOnce(kViewName, gameObject());
}

void CharShowView::InitValue(int type, FinishHandler finishCallback) {
    engine::Log::Info("type : " + std::to_string(type));
    // Resolved at the first opening and reused, so a picture field set after that is not picked
    // up.
    if (_typeToGoMap.empty())
        for (const auto &[t, field] : Pictures())
            _typeToGoMap[t] = this->*field;
    screenparts::SetShown(_currentGo.Get(), false);
    // A type without a picture, such as -1, shows none, as the last one was hidden just above.
    if (auto it = _typeToGoMap.find(type); it != _typeToGoMap.end()) {
        _currentGo = it->second;
        screenparts::SetShown(_currentGo.Get(), true);
    }
    screenparts::SetText(teachTitle.Get(), TranslateConfig::GetLValue(kTitleText));
    screenparts::SetText(teachContent.Get(), TranslateConfig::GetLValue(kContentText));

    MyGameManager *game = Main::GetGameManager();
    // The game manager's level is used when there is a manager, else the static lookup.
    const int level = game ? game->GetLevel(type) : CharacterLevelManager::GetLevel(type);
    const CharacterInfoConfig *row = CharacterInfoConfig::GetCharacterInfoConfig(type);
    const CharacterLevelPropertyConfig *stats = CharacterLevelPropertyConfig::GetConfig(type, level);
    screenparts::SetText(nameText.Get(), row ? TranslateConfig::GetLValue(row->nameTranslateID) : std::string());
    screenparts::SetText(contentText.Get(), row ? TranslateConfig::GetLValue(row->contentTranslateID) : std::string());
    // Kept: the card shows the attack-speed text where the character screen shows a number.
    screenparts::SetText(attackSpeedText.Get(),
                         row ? TranslateConfig::GetLValue(row->attackSpeedTranslateID) : std::string());
    if (stats) {
        // Only one attack stat is shown: a magic character shows mag and hides the physical row,
        // the others show atk and hide the magic row.
        const bool magic = stats->isMagic == 1;
        screenparts::SetText(hpText.Get(), std::to_string(stats->hp));
        ShowRowOf(magicText.Get(), magic);
        ShowRowOf(physicText.Get(), !magic);
        screenparts::SetText(magic ? magicText.Get() : physicText.Get(),
                             std::to_string(magic ? stats->mag : stats->atk));
        screenparts::SetText(magicDefText.Get(), std::to_string(stats->mag_def));
        screenparts::SetText(physicDefText.Get(), std::to_string(stats->def));
        screenparts::SetText(critText.Get(), std::to_string(stats->crt) + "%");
    } else {
        // attackSpeedText is not in this list because it is filled above from the info row, not
        // from the stats.
        for (const auto *text : {&hpText, &magicText, &physicText, &magicDefText, &physicDefText, &critText})
            screenparts::SetText(text->Get(), "");
    }

    // Armed anew at each opening, because Confirm takes the guard and a later card needs its own
    // first press.
    _exit.Arm();
    engine::Handle<CharShowView> self(this);
    if (HButton *ok = okBtn.Get())
        ok->onClickAction = [self, finishCallback = std::move(finishCallback)](HButton *) {
            if (CharShowView *v = self.Get())
                v->Confirm(finishCallback);
        };
}

void CharShowView::Confirm(const FinishHandler &finishCallback) {
    if (!_exit.Take())
        return;
    // An empty callback is allowed; the card then only closes.
    if (finishCallback)
        finishCallback();
    screenparts::SetShown(_currentGo.Get(), false);
    screennotify::Send(GlobalUIVariables::CloseCharShowView);
}
