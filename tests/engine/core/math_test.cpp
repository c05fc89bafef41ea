/*
 * Checks Quaternion::LookRotation and the conversion between Color and Color32. Rotation results
 * are compared within 1e-4, because they pass through several rounded float operations.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace

TEST(LookRotation, TurnsForwardOntoTheDirectionAndKeepsUpAsNearAsItCan) {
    struct Case {
        const char* what;
        Vector3 forward;
        Vector3 up;
    };
    for (const Case& c : std::initializer_list<Case>{{"ahead", {0, 0, 1}, {0, 1, 0}},
                                                     {"behind", {0, 0, -3}, {0, 1, 0}},
                                                     {"to the right", {2, 0, 0}, {0, 1, 0}},
                                                     {"down and left", {-1, -2, 0.5f}, {0, 1, 0}},
                                                     {"straight up, up along it", {0, 5, 0}, {0, 1, 0}}}) {
        SCOPED_TRACE(c.what);
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        ExpectNear(q * Vector3::forward(), c.forward.normalized());
        Vector3 up = q * Vector3::up();
        EXPECT_NEAR(Vector3::Dot(up, c.forward.normalized()), 0, 1e-4f) << "up stays square to forward";
        // In the last case forward lies along up and the dot product is 1, so no up direction
        // square to forward is nearer than another, and only the right angle and the unit length
        // can be checked.
        if (std::fabs(Vector3::Dot(c.forward.normalized(), c.up)) < 0.99f) {
            EXPECT_GT(Vector3::Dot(up, c.up), 0);
        }
        EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1, 1e-4f);
    }
    EXPECT_EQ(Quaternion::LookRotation({}), Quaternion::identity());
}

TEST(Color32Conversion, RoundsToTheNearestByteAndClampsAndComesBack) {
    // 0.5 * 255 = 127.5 goes up to 128 and 0.25 * 255 = 63.75 to 64; cutting off the fraction
    // would give 127 and 63.
    EXPECT_EQ(Color32::From(Color(1, 0.5f, 0, 0.25f)), (Color32{255, 128, 0, 64}));
    EXPECT_EQ(Color32::From(Color(2, -1, 0.999f, 1)), (Color32{255, 0, 255, 255}));
    Color back = Color32{255, 0, 51, 102}.ToColor();
    // Going back divides by 255: 51 / 255 = 0.2 and 102 / 255 = 0.4.
    EXPECT_FLOAT_EQ(back.r, 1);
    EXPECT_FLOAT_EQ(back.b, 0.2f);
    EXPECT_FLOAT_EQ(back.a, 0.4f);
}
