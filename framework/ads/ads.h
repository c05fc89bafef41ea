// ADs: the ad networks' names as the mediation clients write them (lower case), and their id
// texts in the analytics parameters "sdk_name" and "m_sdk_name".
#pragma once
#include <string>
#include <string_view>

namespace Velorn {

// Gives the ad code one spelling for each network name, together with the lookup that turns a name
// into its analytics id. The values are compile-time texts and the class holds no state, so they
// can be used at any time and in any order. A reported network name such as "AppLovin" is first
// lower-cased by the caller, which gives "applovin", and then passed to TransSdkName. Changing a
// value changes which reported names match it.
class ADs {
  public:
    static constexpr const char* AD_SDK_UNKNOWN = "unknown";
    static constexpr const char* AD_SDK_ADCOLONY = "adcolony";
    static constexpr const char* AD_SDK_ADMOB = "admob";
    static constexpr const char* AD_SDK_APPLOVIN = "applovin";
    static constexpr const char* AD_SDK_CHARTBOOST = "chartboost";
    static constexpr const char* AD_SDK_FACEBOOK = "facebook";
    static constexpr const char* AD_SDK_IRON_SOURCE = "ironsource";
    static constexpr const char* AD_SDK_MOPUB = "mopub";
    // The space is part of the name: "Pavix Ads" lower-cased gives this text, while a spelling
    // with an underscore would not equal it.
    static constexpr const char* AD_SDK_PAVIX = "pavix ads";
    // The value shares nothing with the constant's name, so search for both when tracing this
    // network through reports.
    static constexpr const char* AD_SDK_DSPMOB = "marketplace";
    static constexpr const char* AD_SDK_FYBER = "fyber";
    static constexpr const char* AD_SDK_INMOBI = "inmobi";
    static constexpr const char* AD_SDK_VUNGLE = "vungle";
    // The words are joined by underscores; lower-casing a name written with spaces does not
    // produce this text.
    static constexpr const char* AD_SDK_DFP = "google_ad_manager";
    static constexpr const char* AD_SDK_CREATIVE = "creative";
    static constexpr const char* AD_SDK_DAP = "dap";
    static constexpr const char* AD_SDK_BAIDU = "baidu";
    static constexpr const char* AD_SDK_DISPLAYIO = "displayio";
    static constexpr const char* AD_SDK_TOUTIAO = "toutiao";
    static constexpr const char* AD_SDK_GDT = "gdt";
    static constexpr const char* AD_SDK_AMAZON = "amazon";
    static constexpr const char* AD_SDK_FLURRY = "flurry";
    static constexpr const char* AD_SDK_TAPJOY = "tapjoy";
    // The digits are the network's name, not its id text; the id is what TransSdkName returns.
    static constexpr const char* AD_SDK_360 = "360";
    static constexpr const char* AD_SDK_XIAOMI = "xiaomi";
    static constexpr const char* AD_SDK_4399 = "4399";
    static constexpr const char* AD_SDK_OPPO = "oppo";
    static constexpr const char* AD_SDK_VIVO = "vivo";
    // Reports carry this value, so a log search for the constant's name will not find the network.
    static constexpr const char* AD_SDK_MOBVISTA = "mintegral";
    static constexpr const char* AD_SDK_NEND = "nend";
    static constexpr const char* AD_SDK_ADGENERATION = "adgeneration";
    static constexpr const char* AD_SDK_MAIO = "maio";
    static constexpr const char* AD_SDK_ALI_GAMES = "aligames";
    static constexpr const char* AD_SDK_CRITEO = "criteo";
    static constexpr const char* AD_SDK_ZHONGHUI_ADS = "zhonghui_ads";
    static constexpr const char* AD_SDK_TMS = "tms";
    static constexpr const char* AD_SDK_FIVE = "five";
    static constexpr const char* AD_SDK_KUAI_SHOU = "kuaishou";
    static constexpr const char* AD_SDK_IMOBILE = "imobile";
    static constexpr const char* AD_SDK_PANGLE = "pangle";
    static constexpr const char* AD_SDK_SIGMOB = "sigmob";
    static constexpr const char* AD_SDK_PREBID = "prebid";
    static constexpr const char* AD_SDK_OUPENG = "oupeng";
    static constexpr const char* AD_SDK_APPNEXUS = "appnexus";
    static constexpr const char* AD_SDK_IFLY = "ifly";
    static constexpr const char* AD_SDK_TUIA = "tuia";
    static constexpr const char* AD_SDK_YOUDAO = "youdao";
    // This name contains "applovin", so a substring search such as the one in
    // ApplovinMaxAdEvents::Pid matches it as well, while a comparison for equality keeps the two
    // apart.
    static constexpr const char* AD_SDK_APPLOVIN_MAX = "applovin_max";
    static constexpr const char* AD_SDK_MOBRAIN = "mobrain";
    static constexpr const char* AD_SDK_ALIBC = "alibc";
    static constexpr const char* AD_SDK_QTT = "qtt";
    static constexpr const char* AD_SDK_LINKAI = "linkai";
    static constexpr const char* AD_SDK_JAD = "jad";
    static constexpr const char* AD_SDK_YKY = "yky";
    static constexpr const char* AD_SDK_TopOn = "topon";
    static constexpr const char* AD_SDK_MeiShu = "meishu";
    static constexpr const char* AD_SDK_TradPlus = "tradplus";
    static constexpr const char* AD_SDK_AppLovin_Exchange = "applovin_exchange";

    // The id text of the name, matched exactly (callers lower-case the name first); "99" for a
    // null, unknown or differently written name ("unknown" included).
    static std::string TransSdkName(std::string_view sdkName);
};

}  // namespace Velorn
