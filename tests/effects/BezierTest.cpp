/*
 * Checks the Bezier helpers of two classes against points worked out by hand and against each
 * other. The single-point functions come first, then the lists, whose n points lie at t = 1/n, 2/n
 * and so on up to 1, and last the curve built by legs, which is held to the cubic formula. The
 * calls are static and share no state, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "effects/Belizer.h"
#include "effects/BezierUtils.h"

using engine::Vector3;

namespace {

// The tolerance is absolute and applies to each axis separately, so a failure names the axis that
// is off; larger coordinates need a wider eps.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// The overload with three points is quadratic in spite of its name; the one with four is cubic. At
// t = 0.25 the quadratic weights are 0.5625, 0.375 and 0.0625, so x = 0.75 + 0.25 = 1. The sums
// have no p0 term because p0 is the origin.
TEST(Bezier, PointsMatchHandWorkedValues) {
    const Vector3 p0{0, 0, 0}, p1{2, 4, 0}, p2{4, 0, 2}, p3{8, 8, 8};
    struct Case {
        float t;
        Vector3 quadratic, cubic;
    };
    // quadratic: (1-t)^2 p0 + 2(1-t)t p1 + t^2 p2; cubic adds p3 with weights 1,3,3,1.
    const Case cases[] = {
        {0, {0, 0, 0}, {0, 0, 0}},
        {0.5f, {2, 2, 0.5f}, {0.375f * 2 + 0.375f * 4 + 1, 0.375f * 4 + 1, 0.375f * 2 + 1}},
        {0.25f,
         {0.375f * 2 + 0.0625f * 4, 0.375f * 4, 0.0625f * 2},
         {0.421875f * 2 + 0.140625f * 4 + 0.015625f * 8, 0.421875f * 4 + 0.015625f * 8, 0.140625f * 2 + 0.015625f * 8}},
        {1, {4, 0, 2}, {8, 8, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        ExpectNear(Belizer::CalculateCubicBezierPoint(c.t, p0, p1, p2), c.quadratic);
        ExpectNear(BezierUtils::CalculateCubicBezierPoint(c.t, p0, p1, p2), c.quadratic);
        ExpectNear(BezierUtils::CalculateCubicBezierPoint(c.t, p0, p1, p2, p3), c.cubic);
    }
}

TEST(Bezier, ListsLeaveOutTheStartAndEndOnTheEndPoint) {
    const Vector3 s{1, 1, 1}, c1{3, 5, 1}, c2{6, -2, 1}, e{9, 0, 4};
    struct Case {
        const char* what;
        std::vector<Vector3> points;
        std::vector<Vector3> expected;
    };
    // With two segments the first point is at t = 0.5: the quadratic one is (4, 2.75, 1.75) and
    // the cubic one (4.625, 1.25, 1.375). A count of zero or less gives an empty list.
    const Case cases[] = {
        {"quadratic, one segment", Belizer::GetBeizerList(s, c1, e, 1), {e}},
        {"quadratic, two segments: the middle is a quarter, half, quarter",
         BezierUtils::GetBeizerList(s, c1, e, 2),
         {s * 0.25f + c1 * 0.5f + e * 0.25f, e}},
        {"quadratic, none", Belizer::GetBeizerList(s, c1, e, 0), {}},
        {"quadratic, a negative count", BezierUtils::GetBeizerList(s, c1, e, -3), {}},
        {"cubic, one segment", BezierUtils::GetBeizerList(s, c1, c2, e, 1), {e}},
        {"cubic, two segments",
         BezierUtils::GetBeizerList(s, c1, c2, e, 2),
         {s * 0.125f + c1 * 0.375f + c2 * 0.375f + e * 0.125f, e}},
        {"cubic by legs, one point", Belizer::CreateThreeBezierCurve(s, e, c1, c2, 1), {e}},
        {"cubic by legs, none", Belizer::CreateThreeBezierCurve(s, e, c1, c2, 0), {}},
        {"cubic by legs, all points equal", Belizer::CreateThreeBezierCurve(s, s, s, s, 3), {s, s, s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.points.size(), c.expected.size());
        for (std::size_t i = 0; i < c.points.size(); ++i) ExpectNear(c.points[i], c.expected[i]);
    }
    // Quadratic lists are symmetric about t = 0.5 when the ends swap.
    auto there = Belizer::GetBeizerList(s, c1, e, 10), back = Belizer::GetBeizerList(e, c1, s, 10);
    // Each list holds t = 0.1 to 1, so there[0] at 0.1 pairs with back[8] at 0.9. The tenth points
    // stay out, being the opposite ends of the curve.
    for (int k = 0; k < 9; ++k) ExpectNear(there[k], back[8 - k]);
}

TEST(Bezier, CubicByLegsFollowsTheCubicFormulaAndEndsExactly) {
    // Ends first, then the control points; awkward values so that rounding shows.
    const Vector3 s{0.1f, -3.7f, 12.9f}, e{-7.3f, 9.13f, 0.31f}, m1{5.55f, 0.7f, -2.2f}, m2{-1.9f, 4.4f, 8.8f};
    for (int n : {30, 100}) {
        SCOPED_TRACE(n);
        auto legs = Belizer::CreateThreeBezierCurve(s, e, m1, m2, n);
        auto formula = BezierUtils::GetBeizerList(s, m1, m2, e, n);
        ASSERT_EQ(legs.size(), std::size_t(n));
        // The two ways of computing round differently, so the tolerance is ten times the default.
        for (int k = 0; k < n; ++k) ExpectNear(legs[k], formula[k], 1e-4f);
        EXPECT_EQ(legs.back(), e);  // exactly, not within rounding
    }
    // A zero-length leg moves nothing (no division by its length).
    auto flat = Belizer::CreateThreeBezierCurve(s, e, s, e, 4);
    // Index 1 of four points is t = 0.5. The legs from s to s and from e to e have no length, and
    // the formula takes the same points in curve order.
    ExpectNear(flat[1], BezierUtils::CalculateCubicBezierPoint(0.5f, s, s, e, e), 1e-4f);
}

}  // namespace
