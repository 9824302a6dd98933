// The world matrix is cached; every test reads it once so the cache is filled, changes something
// above or around the transform, and checks the matrix against one rebuilt from the local poses.
#include <functional>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc::engine;

// The chain of local matrices, computed without the cache.
glm::mat4 ChainMatrix(const Transform& t) {
  // Starts with the transform's own matrix and multiplies each ancestor on the left, so the child
  // comes out as root * parent * child.
  glm::mat4 m = t.LocalMatrix();
  for (const Transform* p = t.Parent(); p; p = p->Parent()) m = p->LocalMatrix() * m;
  return m;
}

::testing::AssertionResult Near(const glm::mat4& actual, const glm::mat4& expected) {
  // Compares element by element with an absolute tolerance of 1e-4, enough to absorb rounding
  // between the two ways of multiplying. The first mismatch is reported with its column and row,
  // since glm indexes by column first.
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      if (std::abs(actual[c][r] - expected[c][r]) > 1e-4f)
        return ::testing::AssertionFailure()
               << "element [" << c << "][" << r << "] is " << actual[c][r] << ", expected " << expected[c][r];
  return ::testing::AssertionSuccess();
}

// Builds the chain root, parent, child, grandchild, with offsets, a rotation and a scale below the
// root, so that a wrong or skipped link shows up in the grandchild's matrix.
struct WorldMatrix : hc::testing::EngineTest {
  WorldMatrix() {
    root = &GameObject::Create("root").GetTransform();
    parent = &GameObject::Create("parent", root).GetTransform();
    child = &GameObject::Create("child", parent).GetTransform();
    grandchild = &GameObject::Create("grandchild", child).GetTransform();
    parent->SetLocalPosition({1, 2, 3});
    child->SetLocalPosition({0, 1, 0});
    child->SetLocalEulerAngles({0, 30, 0});
    grandchild->SetLocalPosition({0.5f, 0, 0});
    grandchild->SetLocalScale({2, 2, 2});
    // Fills the caches last, after the poses are set, so each test begins with matrices that can
    // go stale.
    ReadAll();
  }
  void ReadAll() {
    // The results are thrown away; the read is there to fill each cache.
    for (Transform* t : {root, parent, child, grandchild}) (void)t->LocalToWorldMatrix();
  }
  Transform* root = nullptr;
  Transform* parent = nullptr;
  Transform* child = nullptr;
  Transform* grandchild = nullptr;
};

struct AncestorMove {
  std::string name;
  // Takes the fixture as an argument, so one table can hold moves of different transforms.
  std::function<void(WorldMatrix&)> move;
};

// A stale cached matrix after an ancestor moved would draw a piece where its parent used to be.
TEST_F(WorldMatrix, DescendantsFollowAnAncestorMovedAfterTheirMatrixWasRead) {
  // One row for each way of changing a pose, because each setter has to mark the descendants'
  // matrices as out of date.
  const AncestorMove moves[] = {
      {"parent position",
       [](WorldMatrix& f) {
         f.parent->SetLocalPosition({-4, 0, 7});
       }},
      {"parent rotation",
       [](WorldMatrix& f) {
         f.parent->SetLocalEulerAngles({10, 45, 0});
       }},
      {"parent scale",
       [](WorldMatrix& f) {
         f.parent->SetLocalScale({3, 1, 0.5f});
       }},
      {"parent translate",
       [](WorldMatrix& f) {
         f.parent->Translate({0, -2, 0});
       }},
      {"parent world position",
       [](WorldMatrix& f) {
         f.parent->SetPosition({9, 9, 9});
       }},
      {"root rotation",
       [](WorldMatrix& f) {
         // Here the change is two levels above the child and three above the grandchild, so
         // marking only direct children would not be enough.
         f.root->SetRotation(Transform::EulerToQuat({0, 0, 90}));
       }},
      {"parent looks at",
       [](WorldMatrix& f) {
         f.parent->LookAt({5, 0, -5});
       }},
  };
  // The moves add up: each row starts from the pose the previous one left, which is why the matrix
  // to compare with is read anew in each round.
  for (const AncestorMove& m : moves) {
    SCOPED_TRACE(m.name);
    const glm::mat4 before = grandchild->LocalToWorldMatrix();
    m.move(*this);
    EXPECT_TRUE(Near(child->LocalToWorldMatrix(), ChainMatrix(*child)));
    EXPECT_TRUE(Near(grandchild->LocalToWorldMatrix(), ChainMatrix(*grandchild)));
    // If a setter did nothing, the cached and the rebuilt matrix would still agree; this check
    // catches that.
    EXPECT_FALSE(Near(grandchild->LocalToWorldMatrix(), before)) << "the move must change the pose";
    // Fills the caches again so that the next move also meets matrices already read.
    ReadAll();
  }
}

TEST_F(WorldMatrix, ReadingTheChildFirstStillRefreshesTheParent) {
  parent->SetLocalPosition({6, 0, 0});
  // Reading the deepest transform first has to refresh the stale ones above it on the way, and
  // must not leave them marked as current with old values.
  EXPECT_TRUE(Near(grandchild->LocalToWorldMatrix(), ChainMatrix(*grandchild)));
  EXPECT_TRUE(Near(parent->LocalToWorldMatrix(), ChainMatrix(*parent)));
  EXPECT_TRUE(Near(child->LocalToWorldMatrix(), ChainMatrix(*child)));
}

TEST_F(WorldMatrix, ReparentingKeepsOrMovesTheWorldPoseAsAsked) {
  Transform& other = GameObject::Create("other").GetTransform();
  other.SetLocalPosition({-3, 0, 2});
  // The new parent is turned and shifted, so keeping the child's world pose calls for a different
  // local pose.
  other.SetLocalEulerAngles({0, 90, 0});
  (void)other.LocalToWorldMatrix();

  const glm::mat4 worldBefore = child->LocalToWorldMatrix();
  const glm::mat4 grandchildBefore = grandchild->LocalToWorldMatrix();
  // With true, the local pose is recalculated against the new parent and the world pose stays, so
  // the grandchild must not move either.
  child->SetParent(&other, true);
  EXPECT_TRUE(Near(child->LocalToWorldMatrix(), worldBefore)) << "world pose kept";
  EXPECT_TRUE(Near(child->LocalToWorldMatrix(), ChainMatrix(*child)));
  EXPECT_TRUE(Near(grandchild->LocalToWorldMatrix(), grandchildBefore));

  // This is the local pose worked out for the other parent. Passing false below keeps these
  // numbers, so the world pose changes to fit the parent it returns to.
  const glm::vec3 local = child->LocalPosition();
  child->SetParent(parent, false);
  // Compared exactly: a local pose that is kept must not pass through any arithmetic.
  EXPECT_EQ(child->LocalPosition(), local) << "local pose kept";
  EXPECT_TRUE(Near(child->LocalToWorldMatrix(), parent->LocalToWorldMatrix() * child->LocalMatrix()));
  EXPECT_TRUE(Near(grandchild->LocalToWorldMatrix(), ChainMatrix(*grandchild)));

  child->SetParent(nullptr, false);
  EXPECT_TRUE(Near(child->LocalToWorldMatrix(), child->LocalMatrix())) << "a root's world is its local";
  EXPECT_TRUE(Near(grandchild->LocalToWorldMatrix(), ChainMatrix(*grandchild)));

  // Moving the old parent no longer moves the detached child.
  const glm::mat4 detached = child->LocalToWorldMatrix();
  parent->SetLocalPosition({100, 0, 0});
  EXPECT_TRUE(Near(child->LocalToWorldMatrix(), detached));
}

TEST_F(WorldMatrix, ChildrenAddedLaterSitUnderTheParentAndFollowIt) {
  // Added after the fixture filled the caches, under a transform whose matrix was already read.
  Transform& late = GameObject::Create("late", grandchild).GetTransform();
  late.SetLocalPosition({0, 0, 1});
  EXPECT_TRUE(Near(late.LocalToWorldMatrix(), grandchild->LocalToWorldMatrix() * late.LocalMatrix()));
  // The late transform's matrix was read just above, so this move, four levels up, has to reach a
  // child that joined the chain afterwards.
  root->SetLocalPosition({0, -5, 0});
  EXPECT_TRUE(Near(late.LocalToWorldMatrix(), ChainMatrix(late)));
}

}  // namespace
