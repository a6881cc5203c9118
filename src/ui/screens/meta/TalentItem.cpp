/*
 * Connects one talent button to its node and draws the node's level. OnRegist has to run before
 * OnInit, because it fetches the node that the other methods read. SetStars also records the
 * visible picture and its sprite, which the talent screen uses for its stone icon, its tip and its
 * upgrade effect. An upgrade goes through the node, and the button is redrawn only when the node
 * reports success.
 */
#include "ui/screens/meta/TalentItem.h"

#include "app/Main.h"
#include "battle/talent/BaseTalentNode.h"
#include "battle/talent/TalentManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "ui/framework/HButton.h"
#include "ui/screens/meta/TalentView.h"
#include "ui/screens/screenParts.h"

void TalentItem::OnRegist() {
    TalentManager *talents = Main::GetTalentManager();
    talentNode = talents ? talents->GetNode(talentType) : nullptr;
    // A copy: the node never points into the screen's template.
    if (talentNode)
        talentNode->upgradeMonengList = upgradeMonengList;
}

// Without a node the button keeps its template state and gets no handler.
void TalentItem::OnInit(TalentView *talentView) {
    if (!talentNode)
        return;
    engine::Transform *flash = transform()->Find(kUnlockChild);
    unlockImage = flash ? flash->gameObject() : nullptr;
    _talentView = talentView;
    btn = gameObject()->GetComponent<HButton>();
    if (HButton *button = btn.Get()) {
        button->gameObject()->SetActive(true);
        engine::Handle<TalentItem> self(this);
        engine::Handle<TalentView> view(talentView);
        button->onClickAction = [self, view](HButton *) {
            TalentView *v = view.Get();
            if (TalentItem *item = self.Get(); item && v)
                v->SetCurrentItem(item, true);
        };
    }
    Reset();
    SetStars();
}

void TalentItem::Reset() {
    if (engine::Image *lock = lockImage.Get())
        lock->gameObject()->SetActive(talentNode && talentNode->talentLevel == 0);
    screenparts::SetShown(unlockImage.Get(), false);
}

// Level 3 shows index 2, and levels 0 and 1 both show index 0. If the wanted picture is missing,
// currentImage and currentSprite keep their earlier values.
void TalentItem::SetStars() {
    if (!talentNode)
        return;
    // Level 0 shows the first picture, under the lock.
    const int shown = talentNode->talentLevel <= 0 ? 0 : talentNode->talentLevel - 1;
    for (size_t i = 0; i < stars.size(); ++i) {
        engine::Image *image = stars[i].Get();
        if (!image)
            continue;
        const bool current = static_cast<int>(i) == shown;
        image->gameObject()->SetActive(current);
        if (current) {
            currentImage = image;
            currentSprite = image->sprite;
        }
    }
}

int TalentItem::UpgradeBtnClick() {
    if (!talentNode)
        return BaseTalentNode::kNoPrice;
    if (int code = talentNode->CanUpgrade(); code != BaseTalentNode::kUpgradeDone)
        return code;
    // The node checks and pays again, in one store change; the screen only reads its answer.
    if (int code = talentNode->Upgrade(); code != BaseTalentNode::kUpgradeDone)
        return code;
    SetStars();
    // Reset hides the flash, so it must run before the flash is switched on below.
    Reset();
    if (talentNode->talentLevel == 1) {
        screenparts::SetShown(unlockImage.Get(), true);
        StartSequence(UnlockCor(unlockImage));
    }
    return BaseTalentNode::kUpgradeDone;
}

// Static and given its own handle, so the wait does not use the item's members after it resumes.
engine::Sequence TalentItem::UnlockCor(engine::Handle<engine::GameObject> flash) {
    co_await engine::WaitSeconds(kUnlockSeconds);
    screenparts::SetShown(flash.Get(), false);
}
