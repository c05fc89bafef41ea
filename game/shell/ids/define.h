// Define: the game's named constants (sound names, type-name prefix, offline-reward bounds, ad
// settings, analytics event names and preference keys). Many have no user; they are kept so that
// every name the game defines has one place.
#pragma once

namespace Halvane::Game {

struct Define {
    static constexpr int DEFAULT_COIN_NUM = 0;
    static constexpr int DEFAULT_DIAMOND_NUM = 0;
    static constexpr int DEFAULT_TIP_NUM = 5;
    static constexpr const char* DEFAULT_SOUND = "";
    static constexpr const char* SOUND_DEFAULT_SOUND = "Sound_ButtonClick";
    static constexpr const char* SOUND_BUTTON_CLICK = "Sound_ButtonClick";
    static constexpr const char* SOUND_BLOCK_UPGRADE = "Sound_LevelUp";
    static constexpr const char* SOUND_PANEL_CLOSE = "Sound_Close";
    static constexpr const char* SOUND_POSITIVE_EFFECT = "Sound_Positive";
    static constexpr const char* SOUND_EVOLVE = "Sound_Evolve";
    // The prefix of the game's class names found by name in the type registry.
    static constexpr const char* NAME_SPACE_PREFIX = "Halvane.Game.";
    // Offline seconds counted at most, and needed at least, for an offline reward.
    static constexpr int OFFLINE_MAX_TIME = 120;
    static constexpr int OFFLINE_MIN_TIME = 120;
    static constexpr int OFFLINE_RATE_MIN = 2;
    static constexpr int OFFLINE_RATE_MAX = 6;
    static constexpr int OFFLINE_MONEY_RATE = 1;
    static constexpr int OFFLINE_EXP_RATE = 30;
    static constexpr int OFFLINE_DIAMOND_COST = 100;
    // The star rating of the small rate panel (a preference key).
    static constexpr const char* RATE_RECORD = "rate";
    static constexpr const char* AD_PLACEMENT_INTER = "";
    // The longest a lasting ad effect runs after extensions, in seconds.
    static constexpr int AD_MAX_TIME = 120;
    // Analytics events of the levels.
    static constexpr const char* LevelStart = "gt_start_play";
    static constexpr const char* LevelPass = "gt_end_play";
    static constexpr const char* LevelSelect = "gt_level_uniqueid";
    static constexpr const char* ShareBtnClick = "gt_share_links";
    static constexpr const char* gt_background_adshow = "gt_background_adshow";
    static constexpr const char* gt_background_adclick = "gt_background_adclick";
    static constexpr const char* LogoutKey = "LogOutKey";
    static constexpr const char* SceneName_DeleteMessage = "DeleteMessage";
    static constexpr const char* LevelPanelTypeIsRandomedKey = "LevelPanelTypeIsRandomedKey";
    static constexpr const char* LevelPanelTypeKey = "LevelPanelTypeKey";
    static constexpr const char* SelectPanelDes = "SecletLevel";
    static constexpr const char* AnswerItemTypeIsRandomedKey = "AnswerItemTypeIsRandomedKey";
    static constexpr const char* AnswerItemTypeKey = "AnswerItemTypeKey";
    static constexpr const char* AnswerItemDes = "AnswerItemDes";
    static constexpr const char* FaildAndLevelPanelTypeIsRandomKey = "FaildAndLevelPanelTypeIsRandomKey";
    static constexpr const char* FaildAndLevelPanelTypeKey = "FaildAndLevelPanelTypeKey";
    static constexpr const char* FaildAndLevelPanelDes = "FaildAndLevelPanelDes";
    static constexpr const char* ADShowMode = "m_ADShowMode";
    static constexpr const char* ADShowIntervalKey = "m_ADShowIntervalKey";
    static constexpr const char* ADShowIntervalDes = "ADShowIntervalDes";
    static constexpr const char* InterADAndoidIsRandomedKey = "InterADAndoidIsRandomedKey";
    static constexpr const char* InterADAndoidTypeKey = "InterADAndoidTypeKey";
    static constexpr const char* InterADAndoidDes = "InterADAndoidDes";
    static constexpr const char* SplashADFirstPlayed = "SplashADFirstPlayed";
    static constexpr const char* WeChatKey = "m_WeChatKey";
    static constexpr const char* MainGanePanelTypeIsRandomKey = "MainGanePanelTypeIsRandomKey";
    static constexpr const char* MainGanePanelTypeKey = "MainGanePanelTypeKey";
    static constexpr const char* MainGanePanelTypeDes = "MainGanePanelTypeDes";
};

}  // namespace Halvane::Game
