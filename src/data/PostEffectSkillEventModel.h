#pragma once

#include "data/BaseSkillEventModel.h"

// Skill event PostEffect: plays a full-screen effect.
class PostEffectSkillEventModel : public BaseSkillEventModel {
public:
    PostEffectSkillEventModel() : BaseSkillEventModel(SkillEventType::PostEffect) {}

    PostType postType = PostType::motionBlur;
    float motionBlurDuration = 0.0f;
};
