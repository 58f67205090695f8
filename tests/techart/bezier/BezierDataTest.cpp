/*
 * The tests drive a Bezier path component through its sampler, its walk along the path and its
 * edits of anchors. Points lie in one flat list as anchor, handle, handle, anchor, so the anchors
 * of the default path sit at indices 0, 3 and 6, while rotations and scales hold one entry per
 * anchor. The sampler reads the path live, so a test can edit the path and sample again through
 * the same reference. Edits are checked in the stored lists and through a counter that an accepted
 * edit raises by one and a refused edit leaves alone.
 */
#include <gtest/gtest.h>

#include "../TechArtFixture.h"
#include "platform/engine/Math.h"
#include "techart/bezier/BezierData.h"

namespace techarttest {
namespace {

using game::techart::bezier::BezierData;
namespace math = platform::engine::math;

class BezierDataTest : public TechArtTest {
 protected:
  // Reset runs before the listener is attached and the counter is cleared, so changes counts just
  // the edits a test makes. A test may call this repeatedly: each call makes a new path object and
  // starts the count from 0 again.
  BezierData& Path() {
    GameObject& go = GameObject::Create("Path");
    auto& path = go.AddComponent<BezierData>();
    path.Reset();
    changes = 0;
    path.SubscribeOnChanges([this] { ++changes; });
    return path;
  }
  int changes = 0;
};

// One tolerance on the distance covers all three axes, and a NaN in any of them fails the check
// too.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what = "") {
  EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f)
      << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST_F(BezierDataTest, TheDefaultPathRunsAlongZThroughItsThreeAnchors) {
  BezierData& path = Path();
  const auto& sampler = path.GetBezierTransform();
  EXPECT_EQ(path.Points().size(), 7u);
  EXPECT_EQ(path.Start(), glm::vec3(0, 0, -1));
  EXPECT_EQ(sampler.GetPosition(0, 0.0f), glm::vec3(0, 0, -1));
  EXPECT_EQ(sampler.GetPosition(0, 1.0f), glm::vec3(0, 0, 4));
  // The parameter is held to 1, so 1.5 gives the segment's end and not a point extrapolated beyond
  // it.
  EXPECT_EQ(sampler.GetPosition(0, 1.5f), sampler.GetPosition(0, 1.0f));
  // A segment is named by the index of its first point: 3 runs from z = 4 to z = 9, with its
  // middle at 6.5.
  ExpectNear(sampler.GetPosition(3, 0.5f), glm::vec3(0, 0, 6.5f));
  EXPECT_EQ(sampler.GetPosition(99, 1.0f), glm::vec3(0, 0, 9)) << "past the last segment: the last one";
  ExpectNear(sampler.GetTangent(0, {0, 0, 1.5f}), glm::vec3(0, 0, 1));
  EXPECT_EQ(sampler.GetWorldScale(0, 0.5f), glm::vec3(1.0f));
}

TEST_F(BezierDataTest, MoveThroughReportsEachSegmentsStepsButNotItsStart) {
  BezierData& path = Path();
  std::vector<std::pair<int, glm::vec3>> samples;
  // A step of 0.25 gives 4 samples per segment, 8 in all. Since s = 0 is not reported, samples[3]
  // is the end of the first segment and samples[4] is the first step of the segment that starts at
  // point 3.
  path.MoveThrough(0.25f, [&](int from, glm::vec3 p, glm::quat, glm::vec3) { samples.emplace_back(from, p); });
  ASSERT_EQ(samples.size(), 8u);
  EXPECT_EQ(samples[0].first, 0);
  EXPECT_EQ(samples[4].first, 3);
  EXPECT_EQ(samples[3].second, glm::vec3(0, 0, 4)) << "s = 1 is reported when the steps reach it exactly";
  // A step that is zero, negative or NaN never reaches the end, and 1e-9 would take a billion
  // samples per segment. Such steps must be refused before the first callback.
  for (float bad : {0.0f, -0.5f, NAN, 1e-9f}) {
    int calls = 0;
    path.MoveThrough(bad, [&](int, glm::vec3, glm::quat, glm::vec3) { ++calls; });
    EXPECT_EQ(calls, 0) << bad;
  }
  int calls = 0;
  path.MoveThrough(0.3f, [&](int, glm::vec3, glm::quat, glm::vec3) { ++calls; });
  EXPECT_EQ(calls, 6) << "0.3, 0.6, 0.9 per segment";
}

TEST_F(BezierDataTest, ARotatedPathObjectTurnsEverySampleByItsRotationOnce) {
  BezierData& path = Path();
  path.GetTransform().SetEulerAngles({0, 90, 0});
  path.rotations[1] = math::AngleAxis(90.0f, {0, 0, 1});  // the middle anchor rolls
  const auto& sampler = path.GetBezierTransform();
  // The default path runs along local +z, so the object's yaw turns it to world +x.
  const glm::quat start = sampler.GetWorldRotation(0, 0.0f);
  ExpectNear(start * glm::vec3(0, 0, 1), glm::vec3(1, 0, 0), "forward at the start");
  ExpectNear(start * glm::vec3(0, 1, 0), glm::vec3(0, 1, 0), "up at the start");
  const glm::quat middle = sampler.GetWorldRotation(0, 1.0f);
  ExpectNear(middle * glm::vec3(0, 0, 1), glm::vec3(1, 0, 0), "forward at the middle anchor");
  // The roll takes up to (-1, 0, 0) in path space and the object's yaw turns that to world +z. If
  // the yaw were applied twice, up would end at world +x.
  ExpectNear(middle * glm::vec3(0, 1, 0), path.GetTransform().Rotation() * glm::vec3(-1, 0, 0), "rolled up");
  // The anchor rotation alone, behind the object's rotation, is what the control rotation gives.
  const glm::quat control = sampler.GetControlRotation(0, 1.0f);
  ExpectNear(control * glm::vec3(0, 1, 0), path.GetTransform().Rotation() * glm::vec3(-1, 0, 0));
  std::vector<glm::quat> walked;
  path.MoveThrough(0.5f, [&](int, glm::vec3, glm::quat r, glm::vec3) { walked.push_back(r); });
  ASSERT_EQ(walked.size(), 4u);
  ExpectNear(walked[3] * glm::vec3(0, 0, 1), glm::vec3(1, 0, 0), "the end, from the last segment at t = 1");
  // The scale is the object's times the anchors', axis by axis: a turned object does not swap axes.
  path.GetTransform().SetLocalScale(glm::vec3(2.0f));
  // The yaw of 90 degrees is still set here: a scale turned along with the object would come out
  // as {6, 4, 2}.
  path.scales[0] = {1, 2, 3};
  ExpectNear(sampler.GetWorldScale(0, 0.0f), {2, 4, 6}, "scaled by the object, not turned by it");
}

TEST_F(BezierDataTest, AnAddedAnchorGoesBetweenItsNeighboursWithItsHandlesAlongThePath) {
  BezierData& path = Path();
  path.scales[0] = glm::vec3(1);
  path.scales[1] = glm::vec3(3);
  // The neighbours lie at z = -1 and z = 4, a chord of 5, so a quarter is 1.25 and the handles
  // land at 0.25 and 2.75. The new anchor takes index 3, which pushes the old middle anchor to
  // index 6 and its scale to entry 2.
  path.AddControlPoint(0, {0, 0, 1.5f});
  ASSERT_EQ(path.Points().size(), 10u);
  ASSERT_EQ(path.rotations.size(), 4u);
  ASSERT_EQ(path.Scales().size(), 4u);
  EXPECT_EQ(path.Points()[3], glm::vec3(0, 0, 1.5f));
  ExpectNear(path.Points()[2], glm::vec3(0, 0, 1.5f - 1.25f), "incoming handle: a quarter of the chord back");
  ExpectNear(path.Points()[4], glm::vec3(0, 0, 1.5f + 1.25f), "outgoing handle");
  EXPECT_EQ(path.Scales()[1], glm::vec3(2)) << "the mean of its neighbours";
  EXPECT_EQ(path.Scales()[2], glm::vec3(3));
  EXPECT_EQ(changes, 1);

  path.AddControlPoint(1, {0, 0, 0});  // not an anchor
  path.AddControlPoint(9, {0, 0, 0});  // the last anchor has no segment after it
  path.AddControlPoint(0, {NAN, 0, 0});
  EXPECT_EQ(path.Points().size(), 10u);
  EXPECT_EQ(changes, 1) << "refused edits raise nothing";
}

TEST_F(BezierDataTest, RemovingAnchorsKeepsThePathWholeAtBothEnds) {
  struct Case {
    const char* name;
    int index;
    glm::vec3 newStart;
    glm::vec3 newEnd;
  };
  // Each removal takes three points (7 become 4) and one entry of both per-anchor lists. When an
  // end anchor goes, its neighbour becomes the new end, so the list still starts and ends on an
  // anchor.
  const Case cases[] = {
      {"first", 0, {0, 0, 4}, {0, 0, 9}},
      {"inner", 3, {0, 0, -1}, {0, 0, 9}},
      {"last", 6, {0, 0, -1}, {0, 0, 4}},
  };
  for (const Case& c : cases) {
    BezierData& path = Path();
    path.RemoveControlPoint(c.index);
    ASSERT_EQ(path.Points().size(), 4u) << c.name;
    EXPECT_EQ(path.rotations.size(), 2u) << c.name;
    EXPECT_EQ(path.Scales().size(), 2u) << c.name;
    EXPECT_EQ(path.Points().front(), c.newStart) << c.name;
    EXPECT_EQ(path.Points().back(), c.newEnd) << c.name;
    EXPECT_EQ(changes, 1) << c.name;
    // Two anchors are the least a path keeps.
    path.RemoveControlPoint(0);
    EXPECT_EQ(path.Points().size(), 4u) << c.name;
    EXPECT_EQ(changes, 1) << c.name;
  }
}

TEST_F(BezierDataTest, ButifySmoothsAnInnerAnchorAndLeavesShortPathsAlone) {
  BezierData& path = Path();
  path.points[3] = {2, 0, 4};  // a kink
  // Anchor 3 owns rotation entry 1. Its neighbours are turned by 90 and 0 degrees about y, so
  // smoothing must leave it half way, at 45.
  path.rotations[0] = math::AngleAxis(90.0f, {0, 1, 0});
  path.Butify(3);
  EXPECT_EQ(changes, 1);
  const glm::vec3 in = path.points[3] - path.points[2], out = path.points[4] - path.points[3];
  EXPECT_NEAR(glm::dot(glm::normalize(in), glm::normalize(out)), 1.0f, 1e-5f) << "the handles are in one line";
  // The chord joins the two neighbouring anchors, 10 along z, so the handle is (0, 0, 2.5)
  // wherever the kinked anchor itself stands.
  ExpectNear(out, (glm::vec3(0, 0, 9) - glm::vec3(0, 0, -1)) * 0.25f, "a quarter of the chord");
  EXPECT_NEAR(math::Angle(path.rotations[1], math::AngleAxis(45.0f, {0, 1, 0})), 0.0f, 1e-2f);

  for (int index : {1, 7, -3}) path.Butify(index);
  EXPECT_EQ(changes, 1) << "not an anchor";
  path.RemoveControlPoint(3);
  // The removal raised a change of its own, so the counter is cleared before the two calls that
  // must raise none.
  changes = 0;
  const auto before = path.points;
  path.Butify(0);
  path.Butify(3);
  EXPECT_EQ(path.points, before) << "fewer than three anchors";
  EXPECT_EQ(changes, 0);
}

TEST_F(BezierDataTest, UnevenListsReadMissingEntriesAsIdentityAndOne) {
  BezierData& path = Path();
  path.rotations.clear();
  path.scales = {glm::vec3(2)};
  const auto& sampler = path.GetBezierTransform();
  ExpectNear(sampler.GetWorldScale(0, 1.0f), glm::vec3(1));
  ExpectNear(sampler.GetWorldScale(0, 0.0f), glm::vec3(2));
  EXPECT_NEAR(math::Angle(sampler.GetControlRotation(3, 0.5f), glm::quat(1, 0, 0, 0)), 0.0f, 1e-3f);
  // Sampling copes with short lists and leaves them as they are; an edit fills them to one entry
  // per anchor, which is 3 for 7 points.
  path.Butify(6);
  EXPECT_EQ(path.rotations.size(), 3u) << "an edit evens the lists first";
  EXPECT_EQ(path.scales.size(), 3u);
  // A segment needs four points, so two leave nothing to evaluate: position falls back to the
  // first point, the tangent to zero, and the walk reports nothing.
  path.points.resize(2);
  EXPECT_EQ(sampler.GetPosition(0, 0.5f), glm::vec3(0, 0, -1)) << "no segment: the first point";
  EXPECT_EQ(sampler.GetTangent(0, {}), glm::vec3(0.0f));
  int calls = 0;
  path.MoveThrough(0.5f, [&](int, glm::vec3, glm::quat, glm::vec3) { ++calls; });
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace techarttest
