#include "soundCatalog.h"

namespace sound_synth {

const std::vector<SoundEntry> &SoundCatalog() {
    static const std::vector<SoundEntry> catalog = {
        {"audio/bg/fengmian", SoundKind::CalmLoop},
        {"audio/bg/main_view_bg", SoundKind::CalmLoop},
        {"audio/bg/fightBoss", SoundKind::BattleLoop},
        {"audio/bg/feng_scene_bg", SoundKind::BattleLoop},
        {"audio/bg/huo_scene_bg", SoundKind::BattleLoop},
        {"audio/bg/bing_scene_bg", SoundKind::BattleLoop},
        {"audio/ui/char_skill_btn_click", SoundKind::Click},
        {"audio/ui/mainview_btns_click", SoundKind::Click},
        {"audio/ui/main_difficulty", SoundKind::Click},
        {"audio/ui/char_upgrade_btn_click", SoundKind::RisingClick},
        {"audio/ui/talent_upgrade_btn_click", SoundKind::Chime},
        {"audio/ui/shop_buy_btn_click", SoundKind::Cash},
        {"audio/ui/shop_fly_jinbi", SoundKind::CoinShower},
        {"audio/ui/drop", SoundKind::Coin},
        {"audio/ui/chose_level", SoundKind::Bell},
        {"audio/ui/closeview", SoundKind::Swoosh},
        {"audio/ui/new_teac_nextpage", SoundKind::PageFlip},
        {"audio/ui/new_teach_move", SoundKind::Whoosh},
        {"audio/ui/pause", SoundKind::PauseTone},
        {"audio/ui/win", SoundKind::Fanfare},
        {"audio/ui/lose", SoundKind::Lament},
        {"audio/ui/boss_yujing", SoundKind::Alarm},
        {"audio/character/enemy/huoqiuguai_bianda", SoundKind::Growl},
        {"audio/character/guard/shuijing_break", SoundKind::Shatter},
        {"audio/character/guard/zhuanzhi", SoundKind::Shimmer},
        {"audio/character/pc/revive", SoundKind::Revive},
    };
    return catalog;
}

}  // namespace sound_synth
