/*
 * Checks how a JSON value becomes an integer. JsonInteger answers with an empty optional when it
 * refuses a value, and ReadField turns the same refusal into a type_error. One table drives both,
 * so the two cannot drift apart.
 */
#include "framework/core/format/json_fields.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace {

// A whole number is taken only when the field's type holds it; a plain conversion would wrap it or,
// for a double beyond int, be undefined.
TEST(JsonFields, AnIntegerFieldTakesOnlyWholeNumbersItsTypeHolds) {
    struct Case {
        nlohmann::json value;
        // Empty means the value must be refused, even where a conversion looks natural, as for "5"
        // or true.
        std::optional<int> taken;
    };
    const Case cases[] = {
        {5, 5},
        {-5, -5},
        {INT_MAX, INT_MAX},
        {INT_MIN, INT_MIN},
        {static_cast<int64_t>(INT_MAX) + 1, std::nullopt},
        {static_cast<int64_t>(INT_MIN) - 1, std::nullopt},
        {UINT64_MAX, std::nullopt},
        {8.9e83, std::nullopt},
        {1.5, std::nullopt},
        {"5", std::nullopt},
        {true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.dump());
        EXPECT_EQ(Velorn::JsonInteger<int>(c.value), c.taken);
        // 42 appears in no row, so an unwanted write to the field would show.
        int field = 42;
        nlohmann::json object = {{"n", c.value}};
        if (c.taken) {
            Velorn::ReadField(object, "n", field);
            EXPECT_EQ(field, *c.taken);
        } else {
            EXPECT_THROW(Velorn::ReadField(object, "n", field), nlohmann::json::type_error);
            EXPECT_EQ(field, 42) << "a refused value leaves the field";
        }
    }
    // A narrow unsigned type has its own limits: 255 fits, while 256 and -1 are refused instead of
    // wrapping to 0 and 255.
    EXPECT_EQ(Velorn::JsonInteger<uint8_t>(nlohmann::json(255)), 255);
    EXPECT_EQ(Velorn::JsonInteger<uint8_t>(nlohmann::json(256)), std::nullopt);
    EXPECT_EQ(Velorn::JsonInteger<uint8_t>(nlohmann::json(-1)), std::nullopt);
}

}  // namespace
