/*
 * Files shop rows under their article slot and ties the table's field names to the members that
 * hold them.
 */
#include "data/ShopArticleConfig.h"

#include "data/ConfigFields.h"

void ShopArticleConfig::File(std::shared_ptr<ShopArticleConfig> row) {
    // The key is copied out first because argument order is unspecified: row could already be
    // moved from when its slot is read.
    int key = row->articletype;
    dataMap.Insert(key, std::move(row));
}

const ConfigFields &ShopArticleConfig::Fields() const {
    using T = ShopArticleConfig;
    // Pointers to members name no particular row, so one list built on the first call serves them
    // all.
    static const ConfigFields fields = ConfigFields()
                                           .Add("articletype", &T::articletype)
                                           .Add("type", &T::type)
                                           .Add("getNumber", &T::getNumber)
                                           .Add("giveNumber", &T::giveNumber)
                                           .Add("giveValue", &T::giveValue)
                                           .Add("pay", &T::pay)
                                           .Add("adtimes", &T::adtimes)
                                           .Add("name", &T::name)
                                           .Add("icon", &T::icon)
                                           .Add("nameTranslateId", &T::nameTranslateId);
    return fields;
}
