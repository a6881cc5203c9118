#pragma once

#include <memory>
#include <string>

#include "data/ConfigBaseData.h"
#include "data/ConfigRowMap.h"

// A row of "config/shop_article": one article of the shop screen. Kinds (type): 1 medal chest,
// 2 talent-stone chest, 4 gold for diamonds, 5 diamonds for stars.
class ShopArticleConfig : public ConfigBaseData {
public:
    // The article slot; each shop card carries one.
    int articletype = 0;
    int type = 0;
    int getNumber = 0;
    // The amount received is getNumber + giveNumber x giveValue.
    int giveNumber = 0;
    int giveValue = 0;
    int pay = 0;
    // Not read by the game.
    int adtimes = 0;
    std::string name;
    std::string icon;
    int nameTranslateId = 0;

    // Article slot to row, in table order; the first row of a slot wins.
    static inline ConfigRowMap<ShopArticleConfig> dataMap;

    static void File(std::shared_ptr<ShopArticleConfig> row);

protected:
    const ConfigFields &Fields() const override;
    const char *ClassName() const override { return "ShopArticleConfig"; }
};
