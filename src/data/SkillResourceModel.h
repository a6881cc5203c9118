#pragma once

#include "data/SkillAnimationListModel.h"
#include "data/SkillEventModel.h"
#include "data/SkillPropertyModel.h"

// One skill as its file "skill/<id>" holds it: animations, timeline and properties. Read once
// and shared, unchanged, by every character that has the skill.
class SkillResourceModel {
public:
    int skillID = 0;
    SkillAnimationListModel animationListModel;
    SkillEventModel eventListModel;
    SkillPropertyModel propertyModel;
};
