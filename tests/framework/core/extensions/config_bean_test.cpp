/*
 * Checks that four identifiers are read from a JSON object, with empty texts standing in for
 * whatever is absent, and that the lookup behind single values turns numbers and booleans into
 * text.
 */
#include "framework/core/extensions/config_bean.h"

#include <gtest/gtest.h>

using nlohmann::json;
using Velorn::ConfigBean;

TEST(ConfigBean, ReadsTheFourIdentifiersOfAnObject) {
    json j = json::parse(R"({"appId":"A1","appKey":"K","placementId":"P","unitId":"U","other":1})");
    ConfigBean bean(&j);
    EXPECT_EQ(bean.AppId, "A1");
    EXPECT_EQ(bean.AppKey, "K");
    EXPECT_EQ(bean.PlacementId, "P");
    EXPECT_EQ(bean.UnitId, "U");
}

TEST(ConfigBean, MissingNullAndNonObjectInputsGiveEmptyIdentifiers) {
    json array = json::parse(R"([{"appId":"A1"}])");
    // A null value counts as missing and does not stop the identifier beside it from being read.
    json partial = json::parse(R"({"appId":null,"unitId":"U"})");
    ConfigBean none(nullptr), fromArray(&array), fromPartial(&partial);
    for (const ConfigBean* bean : {&none, &fromArray}) {
        EXPECT_EQ(bean->AppId, "");
        EXPECT_EQ(bean->AppKey, "");
        EXPECT_EQ(bean->PlacementId, "");
        EXPECT_EQ(bean->UnitId, "");
    }
    EXPECT_EQ(fromPartial.AppId, "");
    EXPECT_EQ(fromPartial.UnitId, "U");
}

TEST(ConfigBean, ValuesThatAreNotTextsReadAsTheirText) {
    json j = json::parse(R"({"n":12345678901,"f":0.5,"b":true,"s":"x"})");
    // The number is larger than 32 bits can hold and must keep all its digits. The default "d"
    // comes back when the key or the whole dictionary is missing.
    EXPECT_EQ(ConfigBean::GetStringFromDictionary(&j, "n", "d"), "12345678901");
    EXPECT_EQ(ConfigBean::GetStringFromDictionary(&j, "f", "d"), "0.5");
    EXPECT_EQ(ConfigBean::GetStringFromDictionary(&j, "b", "d"), "True");
    EXPECT_EQ(ConfigBean::GetStringFromDictionary(&j, "absent", "d"), "d");
    EXPECT_EQ(ConfigBean::GetStringFromDictionary(nullptr, "s", "d"), "d");
}
