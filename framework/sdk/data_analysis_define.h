// DataAnalysisDefine: the analytics vocabulary the hub, its back ends and the reporting code share:
// event names, parameter keys, preference keys, the ad-network lists and the language ratios.
// Constants only.
#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace Velorn {

// Gives the analytics code one shared set of texts, so that senders and back ends agree on an
// event by comparing identical strings. The texts, not the constant names, are what gets sent,
// stored and matched; AppsflyerDataAdapter, for instance, compares ids exactly, letter case
// included. Most members are plain strings. The two network arrays work together through
// GetPlatformIndexByVantrelsdkIndex, which goes from a position in one to a name and from that
// name to a position in the other.
class DataAnalysisDefine {
  public:
    // Install and retention keys (preference keys and event ids).
    static constexpr const char* FIRST_INSTALL_TIMESTAMP = "game_first_install_timestamp_2021";
    // A preference is found only under its exact text, so changing one of these keys leaves values
    // already saved on a device unread.
    static constexpr const char* FIRST_INSTALL_TIME = "game_first_install_time_9999";
    static constexpr const char* HAS_RETENTION = "retention_flag_day1";
    // Part of the AppsFlyer default white list, unlike "w_retention" below, which that back end
    // drops unless it is added.
    static constexpr const char* DAY1_RETENTION = "day1_retention";
    static constexpr const char* W_RETENTION = "w_retention";

    // Level, share and purchase events.
    static constexpr const char* EVENTID_STARTLEVEL = "Event_StartLevel";
    static constexpr const char* EVENTID_OVERLEVEL = "Event_OverLevel";
    static constexpr const char* EVENTID_DYING = "Event_Dying";
    // The text ends in "Level" though the constant does not, so look for "Event_ReviveLevel" in
    // reports.
    static constexpr const char* EVENTID_REVIVE = "Event_ReviveLevel";
    static constexpr const char* LEVELID_BEGIN = "Level_Begin";
    static constexpr const char* LEVELID_OVER = "Level_Over";
    static constexpr const char* LEVELID_SCORE = "Level_Score";
    static constexpr const char* CHALLENGE_LEVENT = "Level_Challenge";
    // The text names sharing in general, not a postcard.
    static constexpr const char* SHARE_POSTCARD = "Share2Social";
    static constexpr const char* CROSS_EXT = "CrossExt";
    static constexpr const char* PURCHASE_REQUEST = "PurchaseRequest";
    static constexpr const char* PURCHASE_FAILED = "PurchaseFailed";
    // A different id from both "w_purchase_success" and "af_purchase"; sending one does not count
    // as sending the others.
    static constexpr const char* PURCHASE_SUCCESS = "PurchaseSuccess";
    static constexpr const char* PURCHASE_CANCEL = "PurchaseCancel";
    static constexpr const char* PURCHASE_PRODUCT_FAILED = "ProductRequestFailed";
    // The constants spell the word differently from their texts, which read "purchase"; the next
    // one also ends in capitals, and a lower-case "fail" would not match it.
    static constexpr const char* PRUCHASE_INIT_STATE = "p_purchase_state";
    static constexpr const char* PRUCHASE_INIT_FAIL = "p_purchase_FAIL";
    static constexpr const char* SUBSCRIBE_SUCCESS = "s_subscribe_success";

    // Ad, panel and market events.
    static constexpr const char* REWARD_VIDEO_STATE = "RewardVideoState";
    static constexpr const char* INTERSTITIAL_STATE = "InterstitialState";
    // In the IPU texts the prefix comes first, while in the constants it comes last.
    static constexpr const char* REWARD_VIDEO_IPU = "IPU_RewardVideo";
    static constexpr const char* INTERSTITIAL_IPU = "IPU_Interstitial";
    static constexpr const char* IMPRESSION_VIDEO = "Impression_Video";
    static constexpr const char* IMPRESSION_INTERSTITIAL = "Impression_Inter";
    static constexpr const char* MIXVIEW_STATE = "MixViewState";
    static constexpr const char* MIXVIEW_VIDEO_IPU = "IPU_MixView";
    static constexpr const char* IMPRESSION_MIXVIEW = "Impression_MixView";
    static constexpr const char* AD_DISPLAY = "ShowAD";
    static constexpr const char* AD_IN_CD = "c_ads_in_cd";
    // AppsflyerDataAdapter singles this id out: its value travels as "af_revenue", that of other
    // events as "revenue". It is also on that adapter's default white list.
    static constexpr const char* W_AD_IMP = "w_ad_imp";
    // A parameter key, not an event id. The AppsFlyer adapter writes the same text as a literal,
    // so a change here would not reach it.
    static constexpr const char* AF_SDK_VALUE = "af_revenue";
    static constexpr const char* AF_WATCH_AD = "af_watch_ad";
    static constexpr const char* OPEN_MARKET = "OpenMarketRatePage";
    static constexpr const char* W_OPEN_MARKET = "w_open_market_rate_page";
    static constexpr const char* W_RATE_STAR = "w_rate_star";
    static constexpr const char* PANEL_EVENT = "PanelEvent";
    static constexpr const char* SINGLE_PANEL_EVENT = "SinglePanelEvent";

    // Launch-count prefixes: the hub appends a number.
    static constexpr const char* LOGIN_COUNT_INDAY = "Login_Count_InDay";
    static constexpr const char* LOGIN_OUTDAY = "Login_Count_OutDay";
    // Differs from the next prefix only in its last word, so the two are easily mistaken for each
    // other in reports.
    static constexpr const char* LOGIN_DAILY_COUNT = "Login_Daily_Count";
    static constexpr const char* LOGIN_DAILY_TIMES = "Login_Daily_Times";

    // Publisher-taxonomy events.
    static constexpr const char* W_GUIDE = "w_guide";
    static constexpr const char* W_CHECK_IN = "w_check_in";
    static constexpr const char* W_SIGNUP = "w_sign_up";
    static constexpr const char* W_COIN_ACQUIRED = "w_coin_acquired";
    static constexpr const char* W_COIN_USED = "w_coin_used";
    static constexpr const char* W_LEVEL_UP = "w_level_up";
    static constexpr const char* W_TOOL_ACQUIRED = "w_tool_acquired";
    static constexpr const char* W_TOOL_UPDATE = "w_tool_update";
    static constexpr const char* W_TOOL_USED = "w_tool_used";
    static constexpr const char* W_TOOL_SOLD = "w_tool_sold";
    static constexpr const char* W_GAME_MATCH = "w_game_match";
    static constexpr const char* W_START_PLAY = "w_start_play";
    static constexpr const char* W_END_PLAY = "w_end_play";
    static constexpr const char* W_TASK = "w_task";
    static constexpr const char* W_ADSCENE_SHOW = "w_adscene_show";
    // The constant starts with a small w, unlike its neighbours; the text follows the usual
    // pattern.
    static constexpr const char* w_ADREWARD_CLICK = "w_adreward_click";
    static constexpr const char* W_PAGE_VIEW = "w_page_view";
    // The text is just "w_click", without the word page.
    static constexpr const char* W_PAGE_CLICK = "w_click";
    // Constant and text order the words differently: SHARE_START stands for "w_start_share", and
    // SHARE_OPEN likewise for "w_open_share".
    static constexpr const char* W_SHARE_START = "w_start_share";
    static constexpr const char* W_SHARE_OPEN = "w_open_share";
    static constexpr const char* W_WITHDRAW = "w_withdraw";
    static constexpr const char* W_WITHDRAW_FAIL = "w_withdraw_fail";
    // The four purchase ids from here on run parallel to the "Purchase..." ids above but are
    // separate events with their own texts.
    static constexpr const char* W_PURCHASE_REQUEST = "w_purchase_request";
    static constexpr const char* W_PURCHASE_FAILED = "w_purchase_failed";
    static constexpr const char* W_PURCHASE_SUCCESS = "w_purchase_success";
    static constexpr const char* W_PURCHASE_CANCEL = "w_purchase_cancel";
    static constexpr const char* W_LOG_IN = "w_log_in";
    static constexpr const char* W_LOGOUT = "w_log_out";
    // Carries no "w_" in its text and uses the singular coin, so a filter on the "w_" prefix
    // misses it.
    static constexpr const char* W_FIRST_GET_COINS = "first_get_coin";

    // Ad parameter keys.
    static constexpr const char* TT_AD_SHOW = "ad_show";
    static constexpr const char* TT_AD_POSITION = "ad_position";
    static constexpr const char* TT_IS_AD_SUCCESS = "is_success";
    static constexpr const char* TT_AD_CLICK = "ad_button_click";
    static constexpr const char* TT_AD_VIEW = "ad_view";
    static constexpr const char* TT_AD_COMPLETE = "is_completed";

    // Key-behaviour events (1 to 11).
    static constexpr const char* W_KEY_BEHAVIOR_1 = "w_key_behavior1";
    // The text has no underscore before the number: behaviour 2 is "w_key_behavior2", and
    // behaviour 10 is "w_key_behavior10", with no zero padding for the single digits.
    static constexpr const char* W_KEY_BEHAVIOR_2 = "w_key_behavior2";
    static constexpr const char* W_KEY_BEHAVIOR_3 = "w_key_behavior3";
    static constexpr const char* W_KEY_BEHAVIOR_4 = "w_key_behavior4";
    static constexpr const char* W_KEY_BEHAVIOR_5 = "w_key_behavior5";
    static constexpr const char* W_KEY_BEHAVIOR_6 = "w_key_behavior6";
    static constexpr const char* W_KEY_BEHAVIOR_7 = "w_key_behavior7";
    static constexpr const char* W_KEY_BEHAVIOR_8 = "w_key_behavior8";
    static constexpr const char* W_KEY_BEHAVIOR_9 = "w_key_behavior9";
    static constexpr const char* W_KEY_BEHAVIOR_10 = "w_key_behavior10";
    static constexpr const char* W_KEY_BEHAVIOR_11 = "w_key_behavior11";

    // Ad-value and milestone events, each named as its constant.
    static constexpr const char* AdLTV_OneDay_Top10Percent = "AdLTV_OneDay_Top10Percent";
    // The five AdLTV ids are all on the AppsFlyer default white list, so that back end forwards
    // them without further set-up.
    static constexpr const char* AdLTV_OneDay_Top20Percent = "AdLTV_OneDay_Top20Percent";
    static constexpr const char* AdLTV_OneDay_Top30Percent = "AdLTV_OneDay_Top30Percent";
    static constexpr const char* AdLTV_OneDay_Top40Percent = "AdLTV_OneDay_Top40Percent";
    static constexpr const char* AdLTV_OneDay_Top50Percent = "AdLTV_OneDay_Top50Percent";
    static constexpr const char* Total_Ads_Revenue_001 = "Total_Ads_Revenue_001";
    static constexpr const char* FirstDay_LevelEvents_ThirtyPercent = "FirstDay_LevelEvents_ThirtyPercent";
    static constexpr const char* FirstDay_LevelEvents_FortyPercent = "FirstDay_LevelEvents_FortyPercent";
    // The level and reward-video milestones exist for 30, 35 and 40 percent, and all six are on
    // the AppsFlyer default white list. Their order there does not matter, since the lookup only
    // asks whether an id is present.
    static constexpr const char* FirstDay_LevelEvents_ThirtyFivePercent =
        "FirstDay_LevelEvents_ThirtyFivePercent";
    static constexpr const char* FirstDay_RewardVideo_ThirtyPercent = "FirstDay_RewardVideo_ThirtyPercent";
    static constexpr const char* FirstDay_RewardVideo_FortyPercent = "FirstDay_RewardVideo_FortyPercent";
    static constexpr const char* FirstDay_RewardVideo_ThirtyFivePercent =
        "FirstDay_RewardVideo_ThirtyFivePercent";
    static constexpr const char* FirstDay_withdraw_success = "FirstDay_withdraw_success";
    static constexpr const char* Daily_withdraw_success = "Daily_withdraw_success";
    // AppsflyerDataAdapter::Pay sends this id directly. It is also on the default white list, so a
    // custom event with this id passes too, and a purchase reported both ways is sent twice.
    static constexpr const char* af_purchase = "af_purchase";
    static constexpr const char* af_app_opened = "af_app_opened";
    // This id and the next two are not on the AppsFlyer default white list; that back end drops
    // them until AddAfWhiteListEvent names them.
    static constexpr const char* Pass_Level_10 = "Pass_Level_10";
    static constexpr const char* Pass_Level_15 = "Pass_Level_15";
    static constexpr const char* c_end_play_zq = "c_end_play_zq";

    // Upper-case event names, each named as its constant.
    static constexpr const char* START_APP = "START_APP";
    static constexpr const char* PAGE_VIEW = "PAGE_VIEW";
    static constexpr const char* REGISTER = "REGISTER";
    static constexpr const char* VIEW_CONTENT = "VIEW_CONTENT";
    static constexpr const char* CONSULT = "CONSULT";
    static constexpr const char* ADD_TO_CART = "ADD_TO_CART";
    // In capitals this is an id of its own; exact comparison keeps it apart from "af_purchase".
    static constexpr const char* PURCHASE = "PURCHASE";
    static constexpr const char* SEARCH = "SEARCH";
    static constexpr const char* ADD_TO_WISHLIST = "ADD_TO_WISHLIST";
    static constexpr const char* INITIATE_CHECKOUT = "INITIATE_CHECKOUT";
    static constexpr const char* COMPLETE_ORDER = "COMPLETE_ORDER";
    static constexpr const char* DOWNLOAD_APP = "DOWNLOAD_APP";
    static constexpr const char* RATE = "RATE";
    static constexpr const char* RESERVATION = "RESERVATION";
    static constexpr const char* SHARE = "SHARE";
    static constexpr const char* APPLY = "APPLY";
    static constexpr const char* CLAIM_OFFER = "CLAIM_OFFER";
    static constexpr const char* NAVIGATE = "NAVIGATE";
    static constexpr const char* PRODUCT_RECOMMEND = "PRODUCT_RECOMMEND";

    // Ad-network names; an index into the list is a network number, 37 being "unknown".
    static constexpr int UnknownPlatformIndex = 37;
    // Positions are the network numbers, so inserting or reordering names renumbers those after
    // them, and "unknown" must stay at UnknownPlatformIndex. It is not the last entry:
    // "adgeneration" is 38 and "aligames" 40. The declared size has to equal the number of names,
    // because a missing one would leave a null pointer that the lookup then compares as text.
    static constexpr std::array<const char*, 41> PLATFORMLIST{
        "mopub",  "adx",        "admob",    "facebook",     "applovin",     "max",       "pavix",
        "fyber",  "ironsource", "adcolony", "chartboost",   "vungle",       "displayio", "alt",
        "senjoy", "appnext",    "bat",      "inmobi",       "inneractive",  "csj",       "gdt",
        "spread", "dspmob",     "kesmo",    "360",          "4399",         "baidu",     "mobvista",
        "oppo",   "vivo",       "xiaomi",   "creative",     "duadplatform", "amazon",    "flurry",
        "tapjoy", "nend",       "unknown",  "adgeneration", "maio",         "aligames"};
    // The same networks in the numbering of the publisher's SDK.
    static constexpr std::array<const char*, 40> VantrelsdkPlatformList{
        "unknown",  "adcolony",     "admob",        "applovin",  "chartboost", "facebook", "ironsource",
        "mopub",    "pavix",        "marketplace",  "fyber",     "inmobi",     "vungle",   "dfp",
        "creative", "duadplatform", "baidu",        "displayio", "csj",        "gdt",      "amazon",
        "flurry",   "tapjoy",       "360",          "xiaomi",    "4399",       "oppo",     "vivo",
        "mobvista", "nend",         "adgeneration", "maio",      "aligames",   "criteo",   "zhonghuiads",
        "tms",      "five",         "kuaishou",     "imobile",   "pangle"};
    // The position in PLATFORMLIST of the publisher SDK's network number `index`; 37 ("unknown")
    // for a number past the list or a network that PLATFORMLIST does not name.
    static int GetPlatformIndexByVantrelsdkIndex(int index);

    // Ad-value ratios by the device's language (engine language names), in this order; a language
    // listed more than once is listed as the analytics service lists it.
    using CountryRatios = std::vector<std::pair<float, std::vector<std::string>>>;
    // Returns a reference to one table, built on the first call and kept for the rest of the
    // process.
    static const CountryRatios& countryRatioDic();
};

}  // namespace Velorn
