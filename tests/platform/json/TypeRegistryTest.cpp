/*
 * Exercises the type registry together with the serializer on a small class tree, where JSON picks
 * the concrete class of a polymorphic slot through its "$type" name. Types() builds the registry
 * most tests share; Populate and Serialize then take it as an argument, because the objects carry
 * no names themselves. Misuse of the registry and writing an unnamed type throw std::logic_error,
 * while a failed read comes back as a status.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/json/Serializer.h"
#include "platform/json/TypeRegistry.h"

using namespace platform::json;

namespace {

struct Root {
  virtual ~Root() = default;
  int r = 0;
  static void Describe(Members<Root>& m) { m.Field("r", &Root::r); }
};

struct Mid : Root {
  int m = 0;
  static void Describe(Members<Mid>& t) { t.Base<Root>().Field("m", &Mid::m); }
};

struct Leaf : Mid {
  int l = 0;
  static void Describe(Members<Leaf>& t) { t.Base<Mid>().Field("l", &Leaf::l); }
};

// A second base before Root, so the Root part of a Mixed does not start at the object's address.
struct Padding {
  virtual ~Padding() = default;
  long long pad[4] = {1, 2, 3, 4};
};

struct Mixed : Padding, Root {
  int x = 0;
  // Names Root as the base and leaves Padding out, so pad is no part of the JSON and keeps its
  // initial values through a read.
  static void Describe(Members<Mixed>& t) { t.Base<Root>().Field("x", &Mixed::x); }
};

struct Abstract : Root {
  virtual void Run() = 0;
  static void Describe(Members<Abstract>& t) { t.Base<Root>(); }
};

struct Holder {
  std::unique_ptr<Root> slot;
  std::vector<std::unique_ptr<Root>> list;
  static void Describe(Members<Holder>& m) { m.Field("slot", &Holder::slot).Field("list", &Holder::list); }
};

// The extra template argument is the direct base, so Leaf names Mid and reaches Root through Mid's
// own entry.
TypeRegistry Types() {
  TypeRegistry types;
  types.Add<Holder>("T.Holder")
      .Add<Root>("T.Root")
      .Add<Mid, Root>("T.Mid")
      .Add<Leaf, Mid>("T.Leaf")
      .Add<Mixed, Root>("T.Mixed")
      .Add<Abstract, Root>("T.Abstract")
      .AddCollection<std::vector<std::unique_ptr<Root>>>("T.List[Root]");
  return types;
}

}  // namespace

TEST(TypeRegistry, SubtypesReachThroughRegisteredBases) {
  const TypeRegistry types = Types();
  EXPECT_TRUE(types.IsSubtype(typeid(Leaf), typeid(Root)));
  EXPECT_TRUE(types.IsSubtype(typeid(Leaf), typeid(Mid)));
  EXPECT_TRUE(types.IsSubtype(typeid(Root), typeid(Root)));
  EXPECT_FALSE(types.IsSubtype(typeid(Root), typeid(Leaf)));
  // Mixed and Mid share Root as a base, which must not make one a subtype of the other.
  EXPECT_FALSE(types.IsSubtype(typeid(Mixed), typeid(Mid)));
  EXPECT_EQ(types.Find("T.Leaf")->type, std::type_index(typeid(Leaf)));
  EXPECT_EQ(*types.NameOf(typeid(std::vector<std::unique_ptr<Root>>)), "T.List[Root]");
  EXPECT_EQ(types.Find("T.List[Root]"), nullptr);  // collections are never created from a name
}

TEST(TypeRegistry, CreatedObjectsLandInTheSlotAtTheirBasePart) {
  const TypeRegistry types = Types();
  Holder h;
  ASSERT_TRUE(Populate(R"({"slot": {"$type": "T.Mixed", "r": 1, "x": 2},
                          "list": [{"$type": "T.Leaf", "r": 3, "m": 4, "l": 5}, {"$type": "T.Mixed", "r": 6}]})",
                       h, types));
  auto* mixed = dynamic_cast<Mixed*>(h.slot.get());
  ASSERT_NE(mixed, nullptr);
  EXPECT_EQ(mixed->r, 1);
  EXPECT_EQ(mixed->x, 2);
  // The untouched 4 shows that writing r and x through the Root part did not spill into the
  // Padding that precedes it.
  EXPECT_EQ(mixed->pad[3], 4);
  auto* leaf = dynamic_cast<Leaf*>(h.list.at(0).get());
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(leaf->r + leaf->m + leaf->l, 12);
  EXPECT_EQ(h.list.at(1)->r, 6);

  const std::string text = Serialize(h, types);
  Holder back;
  ASSERT_TRUE(Populate(text, back, types));
  // Comparing the two texts covers the dynamic types as well, since the "$type" names have to
  // survive the round trip.
  EXPECT_EQ(Serialize(back, types), text);
}

TEST(TypeRegistry, DuplicatesAndMissingNamesAreProgrammingErrors) {
  TypeRegistry types;
  types.Add<Root>("T.Root");
  EXPECT_THROW(types.Add<Mid>("T.Root"), std::logic_error);
  EXPECT_THROW(types.Add<Root>("T.Other"), std::logic_error);
  // The first registration succeeds and the second throws: a collection type may have one name,
  // even if the other name is free.
  EXPECT_THROW(
      types.AddCollection<std::vector<std::unique_ptr<Root>>>("x").AddCollection<std::vector<std::unique_ptr<Root>>>(
          "y"),
      std::logic_error);

  // Writing a type without a name: Holder is not registered here, nor is the dynamic type Leaf.
  Holder h;
  // The slot is still empty, so the missing name is that of Holder itself.
  EXPECT_THROW((void)Serialize(h, types), std::logic_error);
  TypeRegistry withHolder;
  withHolder.Add<Holder>("T.Holder").Add<Root>("T.Root").AddCollection<std::vector<std::unique_ptr<Root>>>("L");
  h.slot = std::make_unique<Leaf>();
  // Holder, Root and the list now have names, which leaves the Leaf in the slot as the one type
  // without.
  EXPECT_THROW((void)Serialize(h, withHolder), std::logic_error);
  // Reading never throws: an unregistered record type is a failed status.
  Leaf leaf;
  EXPECT_FALSE(Populate("{}", leaf, withHolder));
}

TEST(TypeRegistry, AbstractTypesAreNeverCreated) {
  const TypeRegistry types = Types();
  Holder h;
  const Status s = Populate(R"({"slot": {"$type": "T.Abstract", "r": 1}})", h, types);
  ASSERT_FALSE(s);
  // The place points at the "$type" value that was refused, not at the object around it.
  EXPECT_EQ(s.Error().place, "/slot/$type");
  EXPECT_NE(s.Error().message.find("cannot be created"), std::string::npos) << s.Error().message;
  EXPECT_EQ(h.slot, nullptr);
}
