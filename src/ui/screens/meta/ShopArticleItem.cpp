/*
 * Fills a shop card from its table row and carries out the purchase behind its button. The button
 * handler looks the row up again and passes it to Buy, which picks one of four purchase routines
 * by the row's kind. Each routine checks the balance first, then puts the charge and the goods
 * into one StoreTransaction, and sends its notifications only after the commit succeeds. Those
 * notifications make the shop redraw its balances and play the reveal, so a purchase that fails or
 * is not saved shows no reward.
 */
#include "ui/screens/meta/ShopArticleItem.h"

#include <any>
#include <string>
#include <vector>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "battle/talent/TalentManager.h"
#include "data/CharacterInfoConfig.h"
#include "data/ShopArticleConfig.h"
#include "data/TranslateConfig.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/CoinManager.h"
#include "progress/StoreTransaction.h"
#include "ui/framework/HButton.h"
#include "ui/screens/screenNotify.h"
#include "ui/screens/screenParts.h"
#include "ui/screens/screenSound.h"

namespace {

// Matched against the type column of the article row, so these values must stay equal to the ones
// in the table.
enum Kind { kMedalChest = 1, kStoneChest = 2, kGold = 4, kDiamonds = 5 };

// An empty handle is skipped, so a card template may leave out parts that its kind does not use.
template <class C> void Show(const engine::Handle<C> &part, bool shown) {
    if (C *c = part.Get())
        c->gameObject()->SetActive(shown);
}

void Hint(int textId) {
    screennotify::Send(GlobalUIVariables::ShowHintTip, {std::any(TranslateConfig::GetLValue(textId))});
}

// A purchase is one store change: the charge with what it gives. False, with nothing kept, when
// it is not saved; the store has then logged the write that failed, or the commit logs its line.
bool Save(StoreTransaction &tx, bool allApplied, const std::string &what) {
    // allApplied is tested first: when a step failed, Commit is not reached and the transaction
    // ends uncommitted as the caller returns.
    return allApplied && tx.Commit(what);
}

std::string What(const ShopArticleConfig &config) {
    return "the shop purchase of article " + std::to_string(config.articletype);
}

// Both refusals come before the transaction opens, so they write nothing. A balance equal to the
// price is enough: at a price of 50, 50 diamonds buy the chest and 49 bring up the hint.
bool BuyMedalChest(const ShopArticleConfig &config) {
    CoinManager &coins = CoinManager::GetInstance();
    if (coins.GetCoin(CoinType::zuanshi) < config.pay) {
        Hint(ShopArticleItem::kDiamondsShortTextId);
        return false;
    }
    const std::vector<int> picks = coins.CanBayXunzhang();
    if (picks.empty()) {
        Hint(ShopArticleItem::kCharactersAtTopTextId);
        return false;
    }
    StoreTransaction tx;
    bool applied = true;
    std::vector<std::string> icons;
    for (int type : picks) {
        const CharacterInfoConfig *row = CharacterInfoConfig::characterInfoMap.Find(type);
        // A type without a character row still adds an empty name, which keeps one icon entry for
        // each medal granted.
        icons.push_back(row ? row->xunzhangicon : std::string());
        // The call stands left of &&, so every pick is tried even after one has failed; a single
        // failure still leaves applied false. The charge below has applied on its left instead, so
        // it is skipped once a grant has failed.
        applied = coins.SetXunzhang(static_cast<XunzhangType>(type), 1) && applied;
    }
    applied = applied && coins.UseCoin(CoinType::zuanshi, config.pay);
    if (!Save(tx, applied, What(config)))
        return false;
    screennotify::Send(GlobalUIVariables::OpenXunzhangBaoxiang, {std::any(icons)});
    screennotify::Send(GlobalUIVariables::ResetShopValue);
    return true;
}

bool BuyStoneChest(const ShopArticleConfig &config) {
    CoinManager &coins = CoinManager::GetInstance();
    if (coins.GetCoin(CoinType::zuanshi) < config.pay) {
        Hint(ShopArticleItem::kDiamondsShortTextId);
        return false;
    }
    TalentManager *talents = Main::GetTalentManager();
    StoreTransaction tx;
    // The draw runs with the transaction already open because no later line here credits the
    // stones: whatever DropItemList stores has to share one commit with the charge. Without a
    // talent manager the list is empty, which ends in the same hint as having nothing left to
    // draw.
    const std::vector<DropTalentItem> stones = talents ? talents->DropItemList() : std::vector<DropTalentItem>{};
    if (stones.empty()) {
        Hint(ShopArticleItem::kTalentsAtTopTextId);
        return false;
    }
    // The two lists run in parallel: entry i of each describes the same stone. The shop reads
    // levels as argument 0 and types as argument 1, so the order in the notification below
    // matters.
    std::vector<int> levels, types;
    for (const DropTalentItem &stone : stones) {
        levels.push_back(stone.talentLevel);
        types.push_back(stone.talentType);
    }
    if (!Save(tx, coins.UseCoin(CoinType::zuanshi, config.pay), What(config)))
        return false;
    screennotify::Send(GlobalUIVariables::ResetShopValue);
    screennotify::Send(GlobalUIVariables::OpenTianfuBaoxiang, {std::any(levels), std::any(types)});
    return true;
}

bool BuyGold(const ShopArticleConfig &config) {
    CoinManager &coins = CoinManager::GetInstance();
    if (coins.GetCoin(CoinType::zuanshi) < config.pay) {
        Hint(ShopArticleItem::kDiamondsShortTextId);
        return false;
    }
    StoreTransaction tx;
    // The gold is added only if the charge went through, since && stops at the first failure.
    bool applied = coins.UseCoin(CoinType::zuanshi, config.pay) && coins.AddCoin(CoinType::jinbi, config.getNumber);
    if (!Save(tx, applied, What(config)))
        return false;
    screennotify::Send(GlobalUIVariables::ResetShopValue);
    screennotify::Send(GlobalUIVariables::OpenJinbiBaoxiang, {std::any(config.getNumber)});
    return true;
}

// The one purchase here that is paid in stars: config.pay is a star price, checked and spent
// through the star calls rather than as a coin.
bool BuyDiamonds(const ShopArticleConfig &config) {
    CoinManager &coins = CoinManager::GetInstance();
    if (!coins.IsStarEnough(config.pay)) {
        Hint(ShopArticleItem::kStarsShortTextId);
        return false;
    }
    // Taken from the same function as the number on the card, so the label, the credit and the
    // reveal agree.
    const int diamonds = ShopArticleItem::DiamondsOf(config);
    StoreTransaction tx;
    bool applied = coins.UseStar(config.pay) && coins.AddCoin(CoinType::zuanshi, diamonds);
    if (!Save(tx, applied, What(config)))
        return false;
    screennotify::Send(GlobalUIVariables::ResetShopValue);
    screennotify::Send(GlobalUIVariables::OpenZuanshiBaoxiang, {std::any(diamonds)});
    return true;
}

} // namespace

void ShopArticleItem::OnEnable() {
    // Kept: a card whose slot is not in the table keeps its template state and buys nothing.
    if (const ShopArticleConfig *row = ShopArticleConfig::dataMap.Find(shopItemId))
        OnInit(*row);
}

int ShopArticleItem::DiamondsOf(const ShopArticleConfig &config) {
    // A row with getNumber 100, giveValue 10 and giveNumber 2 gives 100 + 10 * 2 = 120 diamonds.
    return config.getNumber + config.giveValue * config.giveNumber;
}

void ShopArticleItem::OnInit(const ShopArticleConfig &config) {
    screenparts::SetText(nameText.Get(), TranslateConfig::GetLValue(config.nameTranslateId));
    // Chests and gold share one layout with a diamond price. A chest shows its name and a "+n"
    // amount with its own chest picture; gold shows the amount beside the gold image and takes its
    // icon from the row. Each part is switched both ways, so refilling a card leaves nothing
    // behind from another kind.
    const bool chest = config.type == kMedalChest || config.type == kStoneChest;
    if (chest || config.type == kGold) {
        Show(nameText, chest);
        Show(nameZuanshiImage, false);
        Show(nameZuanshiText, false);
        Show(nameJinbiImage, !chest);
        Show(nameJinbiText, !chest);
        if (!chest)
            screenparts::SetText(nameJinbiText.Get(), std::to_string(config.getNumber));
        Show(getNumberText, chest);
        if (chest)
            screenparts::SetText(getNumberText.Get(), "+" + std::to_string(config.getNumber));
        Show(zuanshiImage, true);
        Show(zuanshiPayText, true);
        screenparts::SetText(zuanshiPayText.Get(), std::to_string(config.pay));
        Show(payText, false);
        Show(xunzhangBaoxiangImage, config.type == kMedalChest);
        Show(tianfushiBaoxiangImage, config.type == kStoneChest);
        Show(icon, !chest);
        if (!chest)
            if (engine::Image *image = icon.Get())
                image->sprite = config.icon;
    } else if (config.type == kDiamonds) {
        // The diamonds and the star price come from the row, not from the template.
        screenparts::SetText(nameZuanshiText.Get(), std::to_string(DiamondsOf(config)));
        screenparts::SetText(payText.Get(), std::to_string(config.pay));
    }
    if (HButton *button = btn.Get()) {
        // Only the slot number is captured, so the handler depends on neither the card nor this
        // row reference staying alive; the press reads the row current at that time.
        const int slot = config.articletype;
        button->onClickAction = [slot](HButton *) {
            if (const ShopArticleConfig *row = ShopArticleConfig::dataMap.Find(slot))
                Buy(*row);
        };
    }
}

// A row of a kind outside the four still plays the sound, then returns false without touching the
// store.
bool ShopArticleItem::Buy(const ShopArticleConfig &config) {
    // Kept: the buy sound plays before any rule is checked.
    screensound::Play(kBuySound);
    switch (config.type) {
    case kMedalChest:
        return BuyMedalChest(config);
    case kStoneChest:
        return BuyStoneChest(config);
    case kGold:
        return BuyGold(config);
    case kDiamonds:
        return BuyDiamonds(config);
    default:
        return false;
    }
}
