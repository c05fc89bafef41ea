/*
 * Pins down the small numeric types and helpers with values worked out by hand: integer vectors, a
 * rectangle, angles, Bézier curves and a handler that turns a transform. The tests share no state,
 * so their order does not matter; only the transform test needs a world and its fixture. Results
 * that must match exactly, such as wrapped integers and the last point of a curve, are compared
 * with equality, while results that go through rounding are compared within a tolerance.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/exceptions.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "framework/core/dormant/numbers/bezier_utils.h"
#include "framework/core/dormant/numbers/math_helper.h"
#include "framework/core/dormant/numbers/rect_2d.h"
#include "framework/core/extensions/transform_handler.h"
#include "support/world_fixture.h"

using engine::Vector2Int;
using engine::Vector3;
using engine::Vector3Int;
using Velorn::BezierUtils;
using Velorn::eMovingDir;
using Velorn::MathHelper;

namespace {

// Compares each component by itself with an absolute tolerance, so it suits only values of small
// magnitude like the ones used here.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

}  // namespace

// Reading a bad index gives 0, and writing one must land nowhere: after v[2] = 7 both components
// are still 3 and 9.
TEST(Vector2Int, AnIndexOutsideTheComponentsReadsZeroAndIgnoresWrites) {
    Vector2Int v(3, 4);
    EXPECT_EQ(v[0], 3);
    EXPECT_EQ(v[1], 4);
    EXPECT_EQ(v[2], 0);
    EXPECT_EQ(v[-1], 0);
    v[1] = 9;
    v[2] = 7;
    EXPECT_EQ(v, Vector2Int(3, 9));
    // Indexing a const vector is a separate case from the assignable indexing above, so it is read
    // once here.
    const Vector2Int copy(v);
    EXPECT_EQ(copy[1], 9);

    Vector3Int w(1, 2, 3);
    EXPECT_EQ(w[2], 3);
    EXPECT_EQ(w[3], 0);
    w[2] = 5;
    w[3] = 8;
    EXPECT_EQ(w, Vector3Int(1, 2, 5));
    w.Set(0, 0, 0);
    EXPECT_EQ(w, Vector3Int::zero());
}

// Covers the cases where plain int arithmetic in C++ is undefined. INT_MIN / -1 would be 2^31,
// which does not fit and stays INT_MIN; 0x40000000 * 2 is the same 2^31 and wraps likewise.
// Division by zero gives the zero vector, whatever the components. Other quotients drop the
// fraction toward zero, so -7 / 2 is -3 and not -4.
TEST(Vector2Int, ArithmeticWrapsAroundAndDivisionTruncates) {
    EXPECT_EQ(Vector2Int(-7, 7) / 2, Vector2Int(-3, 3));
    EXPECT_EQ(Vector2Int(-7, 7) / 0, Vector2Int::zero());
    EXPECT_EQ(Vector2Int(INT_MIN, 6) / -1, Vector2Int(INT_MIN, -6));
    EXPECT_EQ(Vector2Int(INT_MAX, 1) + Vector2Int(1, 1), Vector2Int(INT_MIN, 2));
    EXPECT_EQ(Vector2Int(INT_MIN, 0) - Vector2Int(1, 0), Vector2Int(INT_MAX, 0));
    EXPECT_EQ(-Vector2Int(INT_MIN, 5), Vector2Int(INT_MIN, -5));
    EXPECT_EQ(Vector2Int(0x40000000, 3) * 2, Vector2Int(INT_MIN, 6));
    EXPECT_EQ(3 * Vector2Int(1, -2), Vector2Int(3, -6));
    EXPECT_EQ(Vector3Int(-9, 9, 10) / 4, Vector3Int(-2, 2, 2));
    EXPECT_EQ(Vector3Int(1, 2, 3) / 0, Vector3Int::zero());
    EXPECT_EQ(Vector3Int(INT_MAX, 0, 1) + Vector3Int(1, 0, 1), Vector3Int(INT_MIN, 0, 2));
    EXPECT_EQ(2 * Vector3Int(1, 2, 3) - Vector3Int(1, 1, 1), Vector3Int(1, 3, 5));
}

// The position is the centre, so a new size moves both edges: width 4 around x = 0 gives -2 to 2
// and leaves x alone. Moving to x = 10 then gives a left edge of 10 - 4 / 2 = 8, and height 1
// around y = 1 spans 0.5 to 1.5.
TEST(Rect2D, BoundsFollowTheCentreAndSizeEdgesIncluded) {
    Velorn::Rect2D rect(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(rect.xMin(), -1);
    EXPECT_FLOAT_EQ(rect.xMax(), 1);
    EXPECT_FLOAT_EQ(rect.yMin(), -2);
    EXPECT_FLOAT_EQ(rect.yMax(), 2);
    EXPECT_TRUE(rect.IsInRect(1, 2));
    EXPECT_TRUE(rect.IsInRect(-1, -2));
    EXPECT_FALSE(rect.IsInRect(1.01f, 0));
    EXPECT_FALSE(rect.IsInRect(0, -2.01f));
    rect.width(4);
    EXPECT_FLOAT_EQ(rect.xMin(), -2);
    EXPECT_FLOAT_EQ(rect.xMax(), 2);
    EXPECT_FLOAT_EQ(rect.x(), 0);
    rect.x(10);
    rect.y(1);
    rect.height(1);
    EXPECT_FLOAT_EQ(rect.xMin(), 8);
    EXPECT_FLOAT_EQ(rect.yMin(), 0.5f);
    EXPECT_FLOAT_EQ(rect.yMax(), 1.5f);
}

// Each pair of cases sits on a bound and half a degree beyond it, which shows the side a bound
// belongs to. Right is -45 to 30 with both ends, and the ranges are not symmetric about zero. Left
// takes what lies above 150 or below -135, and also NaN, which fails every range comparison.
TEST(MathHelper, AnglesChooseTheDirectionByTheirRange) {
    struct Case {
        float angle;
        eMovingDir dir;
    };
    for (const Case& c : std::vector<Case>{{30, eMovingDir::kRight},
                                           {30.5f, eMovingDir::kUp_Right},
                                           {-45, eMovingDir::kRight},
                                           {-45.5f, eMovingDir::kDown_Right},
                                           {90, eMovingDir::kUp_Right},
                                           {90.5f, eMovingDir::kUp_Left},
                                           {150, eMovingDir::kUp_Left},
                                           {150.5f, eMovingDir::kLeft},
                                           {-90, eMovingDir::kDown_Right},
                                           {-90.5f, eMovingDir::kDown_Left},
                                           {-135, eMovingDir::kDown_Left},
                                           {-135.5f, eMovingDir::kLeft},
                                           {180, eMovingDir::kLeft},
                                           {-180, eMovingDir::kLeft},
                                           {std::numeric_limits<float>::quiet_NaN(), eMovingDir::kLeft}}) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(MathHelper::Angle2AnimDir(c.angle), c.dir);
    }
}

// The angle is measured from the positive x axis, with a negative sign below it. For two positions
// it is that of the second minus the first: (0, 1) - (1, 1) = (-1, 0) gives 180, and swapping the
// arguments would give 0.
TEST(MathHelper, AnglesOfVectorsAreInDegreesIgnoringZ) {
    EXPECT_NEAR(MathHelper::AngleOfVector(Vector3(0, 1, 5)), 90, 1e-4f);
    EXPECT_NEAR(MathHelper::AngleOfVector(Vector3(-1, -1, 0)), -135, 1e-4f);
    EXPECT_NEAR(MathHelper::AngleFrom2Position(Vector3(1, 1, 0), Vector3(2, 2, 9)), 45, 1e-4f);
    EXPECT_NEAR(MathHelper::AngleFrom2Position(Vector3(1, 1, 0), Vector3(0, 1, 0)), 180, 1e-4f);
}

// At t = 0.5 the quadratic weights are 1/4, 1/2, 1/4, so x = 0.5 * 1 + 0.25 * 3 = 1.25. The cubic
// weights are 1/8, 3/8, 3/8, 1/8, so x = 0.375 * 1 + 0.375 * 3 + 0.125 * 4 = 2.
TEST(BezierUtils, PointsFollowTheBernsteinFormulas) {
    const Vector3 p0(0, 0, 0), p1(1, 2, 0), p2(3, 0, 1), p3(4, 4, 4);
    ExpectNear(BezierUtils::Calculate2OrderPoint(0, p0, p1, p2), p0);
    ExpectNear(BezierUtils::Calculate2OrderPoint(1, p0, p1, p2), p2);
    ExpectNear(BezierUtils::Calculate2OrderPoint(0.5f, p0, p1, p2), Vector3(1.25f, 1, 0.25f));
    ExpectNear(BezierUtils::Calculate3OrderPoint(0.5f, p0, p1, p2, p3), Vector3(2, 1.25f, 0.875f));
    ExpectNear(BezierUtils::Calculate3OrderPoint(1, p0, p1, p2, p3), p3);
}

// With n steps, element i lies at t = (i + 1) / n, so four[1] is the point at 2/4 and a single
// step is just the end point. Zero steps give an empty list and a negative count throws.
TEST(BezierUtils, StepsLeaveOutTheStartAndEndOnTheLastPoint) {
    const Vector3 p0(0, 0, 0), p1(1, 2, 0), p2(3, 0, 1), p3(4, 4, 4);
    std::vector<Vector3> one = BezierUtils::Get2OrderPoints(p0, p1, p2, 1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], p2);
    EXPECT_TRUE(BezierUtils::Get2OrderPoints(p0, p1, p2, 0).empty());
    EXPECT_THROW(BezierUtils::Get2OrderPoints(p0, p1, p2, -1), engine::ArgumentOutOfRangeException);

    std::vector<Vector3> four = BezierUtils::Get3OrderPoints(p0, p1, p2, p3, 4);
    ASSERT_EQ(four.size(), 4u);
    ExpectNear(four[1], BezierUtils::Calculate3OrderPoint(0.5f, p0, p1, p2, p3));
    EXPECT_EQ(four[3], p3);

    // The overloads that fill a given vector take the number of steps from its size, so it must be
    // sized before the call.
    std::vector<Vector3> filled(4);
    BezierUtils::Get3OrderPoints(p0, p1, p2, p3, filled);
    EXPECT_EQ(filled, four);
    std::vector<Vector3> quadratic(2);
    BezierUtils::Get2OrderPoints(p0, p1, p2, quadratic);
    ExpectNear(quadratic[0], BezierUtils::Calculate2OrderPoint(0.5f, p0, p1, p2));
    EXPECT_EQ(quadratic[1], p2);
}

class TransformHandlerTest : public testing_support::WorldTest {};

// A positive angle turns counterclockwise: 90 degrees carries the x axis onto the y axis.
TEST_F(TransformHandlerTest, WritingTheDegreesTurnsTheTargetAboutZ) {
    auto* object = engine::GameObject::Create("spinner");
    Velorn::TransformHandler handler(object->transform());
    handler.degreeValue(90);
    EXPECT_FLOAT_EQ(handler.degreeValue(), 90);
    EXPECT_EQ(object->transform()->localRotation(), Velorn::TransformHandler::Degree2Quaternion(90));
    ExpectNear(object->transform()->localRotation() * Vector3(1, 0, 0), Vector3(0, 1, 0));

    // Degree2Quaternion is static and only computes, so the rotation saved here must survive the
    // call.
    const engine::Quaternion before = object->transform()->localRotation();
    EXPECT_EQ(Velorn::TransformHandler::Degree2Quaternion(45),
              engine::Quaternion::AngleAxis(45, Vector3(0, 0, 1)));
    EXPECT_EQ(object->transform()->localRotation(), before) << "computing a rotation changes nothing";

    // The handler outlives its target from here on, so its setter has to cope with a destroyed
    // transform.
    engine::Object::DestroyImmediate(object);
    handler.degreeValue(30);  // the target is gone: the value is kept, nothing is turned
    EXPECT_FLOAT_EQ(handler.degreeValue(), 30);
}
