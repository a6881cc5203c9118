#pragma once

#include <memory>
#include <string>

#include "data/ConfigBaseData.h"
#include "data/ConfigRowMap.h"

// A row of "config/character_info": one character (career) type with its texts, skills, price,
// availability, pictures and template. Cells and column names are trimmed; the column
// "isDefault" is true only for the cell "1".
class CharacterInfoConfig : public ConfigBaseData {
public:
    int type = 0;
    std::string name;
    int nameTranslateID = 0;
    // The full name, shown in story dialogues.
    int realnNameTranslateID = 0;
    int contentTranslateID = 0;
    // Skill ids; 0 means none.
    int specialSkill = 0;
    int skill1 = 0;
    int skill2 = 0;
    // Spar price of switching a slot to this career during a battle.
    int cost = 0;
    // Unlocked from the first launch.
    bool isDefault = false;
    // Level after which the character is available; negative: bought for that many diamonds.
    int unlockLevel = 0;
    // Not read by the game.
    std::string attackSpeed;
    int attackSpeedTranslateID = 0;
    std::string fighticon;
    std::string skillicon;
    std::string icon;
    std::string charactericon;
    std::string bigimage;
    std::string xunzhangicon;
    // Asset path of the character's object template.
    std::string path;
    std::string dead_audio;

    // Type to row, in table order; the first row of a type wins.
    static inline ConfigRowMap<CharacterInfoConfig> characterInfoMap;

    static const CharacterInfoConfig *GetCharacterInfoConfig(int type);
    static void File(std::shared_ptr<CharacterInfoConfig> row);
    bool setValue(std::string_view key, std::string_view value) override;

protected:
    const ConfigFields &Fields() const override;
    const char *ClassName() const override { return "CharacterInfoConfig"; }
};
