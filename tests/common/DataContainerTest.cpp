/*
 * Tests how DataContainer keeps records in memory and as one .sav file each. Registering a record
 * loads its file, or writes the defaults when there is none; Save turns the records into text and
 * hands them to a background writer, and WaitForWrites or the container's end waits for that
 * writer. Most tests follow this path: register, change, save, wait, then read the file or open a
 * new container on the same folder. Others damage the file or make a write fail, and check that
 * the player's old bytes survive.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "common/DataContainer.h"
#include "common/SaveTypes.h"
#include "common/UserData.h"
#include "common/UserInventory.h"
#include "gameplay/data/PlayerData.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/json/Members.h"
#include "support/TestEnvironment.h"

namespace fs = std::filesystem;
using game::common::DataContainer;
using game::common::SaveableBase;
using game::common::SaveTypes;
using game::common::UserData;
using game::common::UserInventory;
using game::gameplay::PlayerData;
using platform::core::ReadTextFile;
using platform::log::LogCapture;

namespace {

// Creates the missing parent folders first and writes in binary mode, so the bytes reach the disk
// unchanged. The stream closes at the end of its statement.
void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

class DataContainerTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  // Only a path: the folder does not exist until a container or WriteFile creates it, which the
  // first-start test relies on.
  fs::path saves = dir.Path() / "Saves";

  // A new container on the same folder stands for a restart of the game, because it knows nothing
  // but what is on disk.
  std::unique_ptr<DataContainer> NewContainer() { return std::make_unique<DataContainer>(saves, SaveTypes()); }

  // Finds what was set aside for one save file, be it a file or a folder. The check for a missing
  // folder is needed because directory_iterator throws on one.
  std::vector<fs::path> CorruptCopies(const std::string& fileName) const {
    std::vector<fs::path> found;
    if (!fs::exists(saves)) return found;
    for (const auto& e : fs::directory_iterator(saves)) {
      if (e.path().filename().string().starts_with(fileName + ".corrupt-")) found.push_back(e.path());
    }
    return found;
  }

  // A file that cannot be read gives \"<missing>\", so a failed comparison shows the cause instead
  // of an empty text.
  std::string Read(const std::string& fileName) const { return ReadTextFile(saves / fileName).value_or("<missing>"); }
};

}  // namespace

TEST_F(DataContainerTest, FirstStartCreatesTheFolderAndWritesTheDefaults) {
  ASSERT_FALSE(fs::exists(saves));
  auto container = NewContainer();
  container->RegisterSaveable(std::make_unique<UserInventory>());
  // Registration alone queues the defaults for writing; Save is not called here.
  container->WaitForWrites();

  // The full text is compared, so the type names, the two-space indent and the absence of a final
  // line break are all part of the format. An empty inventory still writes its dictionary with a
  // \"$type\".
  EXPECT_EQ(Read("UserInventory.sav"),
            "{\n"
            "  \"$type\": \"QuellonCommon.UserProfile.UserInventory, QuellonCommon\",\n"
            "  \"_inventoryItems\": {\n"
            "    \"$type\": \"QuellonCommon.Serialization.SerializableDictionary[[Std.String, Std],[Std.Double, Std]], "
            "QuellonCommon\"\n"
            "  }\n"
            "}");
  EXPECT_EQ(container->GetData<UserInventory>().GetItemCount("coins"), 0.0);
}

TEST_F(DataContainerTest, WalletFileNamesItsTypesAndCurrencies) {
  {
    // The inner scope ends the container, which finishes the queued write, so the file can be read
    // below without WaitForWrites.
    auto container = NewContainer();
    auto& inventory = container->RegisterSaveable(std::make_unique<UserInventory>()).GetData<UserInventory>();
    ASSERT_TRUE(inventory.TryUpdateItem("coins", 1250.5));
    ASSERT_TRUE(inventory.TryUpdateItem("ruby", 3));
    container->Save();
  }
  // A whole number stored as a double keeps its fraction: 3 is written as 3.0.
  EXPECT_EQ(Read("UserInventory.sav"),
            "{\n"
            "  \"$type\": \"QuellonCommon.UserProfile.UserInventory, QuellonCommon\",\n"
            "  \"_inventoryItems\": {\n"
            "    \"$type\": \"QuellonCommon.Serialization.SerializableDictionary[[Std.String, Std],[Std.Double, Std]], "
            "QuellonCommon\",\n"
            "    \"coins\": 1250.5,\n"
            "    \"ruby\": 3.0\n"
            "  }\n"
            "}");
  auto again = NewContainer();
  auto& inventory = again->RegisterSaveable(std::make_unique<UserInventory>()).GetData<UserInventory>();
  EXPECT_EQ(inventory.GetItemCount("coins"), 1250.5);
  EXPECT_EQ(inventory.GetItemCount("ruby"), 3.0);
  EXPECT_TRUE(CorruptCopies("UserInventory.sav").empty());
}

TEST_F(DataContainerTest, MissingMemberTakesItsDefaultAndIsWrittenByTheNextSave) {
  // Level and EquippedItemIds are left out on purpose; the record must fill them itself and keep
  // the Name it was given.
  WriteFile(saves / "UserData.sav", R"({"$type": "QuellonCommon.UserProfile.UserData, QuellonCommon", "Name": "Ann"})");
  auto container = NewContainer();
  auto& data = container->RegisterSaveable(std::make_unique<UserData>()).GetData<UserData>();
  EXPECT_EQ(data.Name, "Ann");
  EXPECT_EQ(data.Level, 0);
  EXPECT_TRUE(data.EquippedItemIds.empty());
  container->WaitForWrites();
  EXPECT_EQ(Read("UserData.sav").find("\"Level\""), std::string::npos) << "loading does not rewrite the file";

  container->Save();
  container->WaitForWrites();
  const std::string saved = Read("UserData.sav");
  EXPECT_NE(saved.find("\"Level\": 0"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"EquippedItemIds\""), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"Name\": \"Ann\""), std::string::npos) << saved;
}

TEST_F(DataContainerTest, MemberTheRecordNoLongerHasIsDroppedByTheNextSave) {
  // This file has no \"$type\" and one unknown member. Neither counts as damage: the known members
  // load and no copy is set aside.
  WriteFile(saves / "UserData.sav", R"({"Name": "Bo", "favouriteColour": {"r": 1}, "Level": 4})");
  auto container = NewContainer();
  auto& data = container->RegisterSaveable(std::make_unique<UserData>()).GetData<UserData>();
  EXPECT_EQ(data.Name, "Bo");
  EXPECT_EQ(data.Level, 4);
  EXPECT_TRUE(CorruptCopies("UserData.sav").empty());
  container->Save();
  container->WaitForWrites();
  EXPECT_EQ(Read("UserData.sav").find("favouriteColour"), std::string::npos);
}

TEST_F(DataContainerTest, RecordRegisteredUnderABaseTypeIsNamedAfterItsClass) {
  auto container = NewContainer();
  // The template argument becomes the key for GetData, while the file name comes from the object's
  // own class.
  container->RegisterSaveable<SaveableBase>(std::make_unique<UserData>());
  container->WaitForWrites();
  EXPECT_TRUE(fs::exists(saves / "UserData.sav"));
  EXPECT_FALSE(fs::exists(saves / "SaveableBase.sav"));
  EXPECT_NE(dynamic_cast<UserData*>(&container->GetData<SaveableBase>()), nullptr);
  // The key is the type the caller named, not the class.
  EXPECT_THROW(container->GetData<UserData>(), std::logic_error);
}

TEST_F(DataContainerTest, SecondRegistrationOfATypeFailsAndKeepsTheFirst) {
  auto container = NewContainer();
  auto first = std::make_unique<UserData>();
  UserData* firstAddress = first.get();
  container->RegisterSaveable(std::move(first));
  // The container takes over the same object, so the address stays valid for as long as the
  // container lives.
  firstAddress->Name = "first";

  auto second = std::make_unique<UserData>();
  second->Name = "second";
  // Caught by hand because the message is checked as well as the type of the exception.
  try {
    container->RegisterSaveable(std::move(second));
    FAIL() << "no error for the second registration";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "game::common::UserData already exist in container.");
  }
  // The refused record must not replace the first one, either in memory or in the file that the
  // next Save writes.
  EXPECT_EQ(&container->GetData<UserData>(), firstAddress);
  container->Save();
  container->WaitForWrites();
  EXPECT_NE(Read("UserData.sav").find("\"first\""), std::string::npos);
}

TEST_F(DataContainerTest, AskingForAnUnregisteredTypeFails) {
  auto container = NewContainer();
  EXPECT_FALSE(container->Contains<UserInventory>());
  container->RegisterSaveable(std::make_unique<UserData>());
  EXPECT_TRUE(container->Contains<UserData>());
  try {
    container->GetData<UserInventory>();
    FAIL() << "no error for an unregistered type";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "not found game::common::UserInventory in container");
  }
}

TEST_F(DataContainerTest, SaveWithoutRecordsWritesNothing) {
  auto container = NewContainer();
  container->Save();
  container->WaitForWrites();
  // Neither the constructor nor an empty Save creates the folder.
  EXPECT_FALSE(fs::exists(saves));
}

namespace {
// Records that note when they are written, to see the order of a save.
std::vector<std::string> writeOrder;

// The getter of the read-only member runs when the record is turned into text, so the entry it
// pushes marks the moment of serialization.
struct FirstProbe : SaveableBase {
  static void Describe(platform::json::Members<FirstProbe>& m) {
    m.ReadOnly("probe", [](const FirstProbe&) {
      writeOrder.push_back("First");
      return 0;
    });
  }
};
struct SecondProbe : SaveableBase {
  static void Describe(platform::json::Members<SecondProbe>& m) {
    m.ReadOnly("probe", [](const SecondProbe&) {
      writeOrder.push_back("Second");
      return 0;
    });
  }
};

// Built once, on first use. It holds the game's save types plus the two probes, so the container
// can name the probes in their files.
const platform::json::TypeRegistry& ProbeTypes() {
  static const platform::json::TypeRegistry types = [] {
    platform::json::TypeRegistry t;
    game::common::AddSaveTypes(t);
    t.Add<FirstProbe>("Tests.FirstProbe, Tests").Add<SecondProbe>("Tests.SecondProbe, Tests");
    return t;
  }();
  return types;
}
}  // namespace

TEST_F(DataContainerTest, SaveWritesInRegistrationOrder) {
  DataContainer container(saves, ProbeTypes());
  // Second is registered before First, so neither the order of declaration nor that of the names
  // could give the expected result by chance.
  container.RegisterSaveable(std::make_unique<SecondProbe>()).RegisterSaveable(std::make_unique<FirstProbe>());
  // Registration already wrote the defaults of both probes and so filled the list.
  writeOrder.clear();
  container.Save();
  container.Save();
  // Checked without WaitForWrites: Save has turned the records into text by the time it returns,
  // and only the disk work comes later.
  EXPECT_EQ(writeOrder, (std::vector<std::string>{"Second", "First", "Second", "First"}));
}

// Every kind of damage a player's file can have: the game starts, the record keeps its defaults, the
// file is kept aside byte for byte, the error names it, and a fresh file holds the defaults.
TEST_F(DataContainerTest, DamagedFileIsKeptAsideAndTheRecordStartsFromItsDefaults) {
  // Level 7 and isFirstStart false both differ from the defaults, so any value taken over from a
  // damaged file would show. The truncated case is the first half of this text.
  const std::string valid = [] {
    PlayerData p;
    p.InitDefaultData();
    p.level = 7;
    p.isFirstStart = false;
    return p.SerializeData();
  }();
  const struct {
    const char* name;
    // A std::string and not a C string, because the binary case starts with a zero byte. It is
    // built with an explicit length of 14: three raw bytes and the eleven characters of
    // {\"level\":7}.
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"only white space", "  \n\t"},
      {"truncated", valid.substr(0, valid.size() / 2)},
      {"not JSON", "PlayerData level=7"},
      {"NaN text", R"({"level": 7, "economyData": {"totalIdleIncome": NaN}})"},
      {"huge integer", R"({"level": 1e30})"},
      {"number outside double", R"({"economyData": {"finishedIncome": 1e400}})"},
      {"fraction for an integer", R"({"level": 2.5})"},
      {"wrong kind", R"({"level": 7, "isFirstStart": "no"})"},
      {"list where a record is", R"({"economyData": [1, 2]})"},
      {"top level array", "[1, 2, 3]"},
      {"unknown top $type", R"({"$type": "Game.Data.PlayerDataV9, Elsewhere", "level": 7})"},
      {"another record's $type", R"({"$type": "QuellonCommon.UserProfile.UserData, QuellonCommon"})"},
      {"unknown nested $type",
       R"({"level": 7, "questsData": {"currentQuests": {"$type": "Std.Collections.List[[Game.Quests.QuestsImplementation.Quest, MorvellBuilder]], Std", "$values": [{"$type": "Evil.Payload, X"}]}}})"},
      {"bad date", R"({"economyData": {"lastOnlineTime": "yesterday"}})"},
      {"deep nesting", std::string(200, '[') + std::string(200, ']')},
      {"binary", std::string("\x00\xff\xfe{\"level\":7}", 14)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case with an empty folder, so the count of copies below belongs to this case
    // alone.
    fs::remove_all(saves);
    WriteFile(saves / "PlayerData.sav", c.bytes);

    LogCapture log;
    auto container = NewContainer();
    auto& player = container->RegisterSaveable(std::make_unique<PlayerData>()).GetData<PlayerData>();

    // Several cases hold a valid level 7 next to the bad member, so 0 here shows that loading
    // takes all or nothing.
    EXPECT_EQ(player.level, 0);
    EXPECT_TRUE(player.isFirstStart);
    EXPECT_EQ(player.economyData.totalIdleIncome, 1.0);
    EXPECT_TRUE(player.questsData.currentQuests->empty());

    // No wait is needed: the damaged file is moved aside during registration, not by the writer.
    const auto copies = CorruptCopies("PlayerData.sav");
    // Asserted, because copies[0] is used below.
    ASSERT_EQ(copies.size(), 1u);
    // The suffix is a time stamp of eight digits, T, six digits and Z.
    EXPECT_TRUE(std::regex_match(copies[0].filename().string(), std::regex(R"(PlayerData\.sav\.corrupt-\d{8}T\d{6}Z)")))
        << copies[0];
    EXPECT_EQ(ReadTextFile(copies[0]), c.bytes);
    EXPECT_TRUE(log.Contains((saves / "PlayerData.sav").string(), platform::log::Level::Error));

    // The new file holds the defaults and loads cleanly.
    auto again = NewContainer();
    again->RegisterSaveable(std::make_unique<PlayerData>());
    // Still the one copy from before; a second would mean that the new file was refused too.
    EXPECT_EQ(CorruptCopies("PlayerData.sav").size(), 1u);
  }
}

TEST_F(DataContainerTest, FileThatCannotBeReadIsKeptAside) {
  // A folder with the file's name exists but cannot be read as a text file, which gives a read
  // failure without relying on access rights.
  fs::create_directories(saves / "UserData.sav");
  WriteFile(saves / "UserData.sav" / "inside", "x");
  LogCapture log;
  auto container = NewContainer();
  auto& data = container->RegisterSaveable(std::make_unique<UserData>()).GetData<UserData>();
  container->WaitForWrites();
  EXPECT_EQ(data.Name, "Player");
  ASSERT_EQ(CorruptCopies("UserData.sav").size(), 1u);
  // The folder is set aside as a whole, with its content, which frees the name for the regular
  // file checked next.
  EXPECT_TRUE(fs::exists(CorruptCopies("UserData.sav")[0] / "inside"));
  EXPECT_TRUE(fs::is_regular_file(saves / "UserData.sav"));
  EXPECT_TRUE(log.Contains("UserData.sav", platform::log::Level::Error));
}

TEST_F(DataContainerTest, FailedWriteIsLoggedAndTheOtherRecordsAreStillWritten) {
  auto container = NewContainer();
  container->RegisterSaveable(std::make_unique<UserInventory>()).RegisterSaveable(std::make_unique<UserData>());
  // Lets the writes queued by registration finish first; otherwise a late one could put the file
  // back after it is removed.
  container->WaitForWrites();
  // A folder in the way of the first record's file: its rename fails.
  fs::remove(saves / "UserInventory.sav");
  // WriteFile creates the parent of \"blocker\", which makes UserInventory.sav a folder that is
  // not empty.
  WriteFile(saves / "UserInventory.sav" / "blocker", "x");
  // UserData was registered second, so its write comes after the one that fails.
  container->GetData<UserData>().Name = "written anyway";

  LogCapture log;
  container->Save();
  container->WaitForWrites();
  EXPECT_TRUE(log.Contains("UserInventory.sav", platform::log::Level::Error));
  EXPECT_NE(Read("UserData.sav").find("written anyway"), std::string::npos);
}

// A save interrupted at any step leaves the old file whole; the next save writes the new one.
TEST_F(DataContainerTest, InterruptedSaveLeavesTheOldFileWhole) {
  using Fault = platform::core::AtomicFile::Fault;
  // The save is broken off before the first byte, after 40 bytes, and with all bytes written but
  // the file not yet renamed.
  const Fault faults[] = {{Fault::Step::AfterBytes, 0}, {Fault::Step::AfterBytes, 40}, {Fault::Step::BeforeRename, 0}};
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.afterBytes);
    fs::remove_all(saves);
    auto container = NewContainer();
    auto& player = container->RegisterSaveable(std::make_unique<PlayerData>()).GetData<PlayerData>();
    player.level = 1;
    container->Save();
    container->WaitForWrites();
    // Taken after the wait, so this is the complete file with level 1 that each fault must leave
    // untouched.
    const std::string old = Read("PlayerData.sav");

    player.level = 2;
    {
      // The fault is active only inside this block, so the wait has to be in here too; otherwise
      // the writer might run after the fault is gone and succeed.
      platform::core::ScopedAtomicFileFault inject(fault);
      LogCapture log;
      container->Save();
      container->WaitForWrites();
      EXPECT_TRUE(log.Contains("PlayerData.sav", platform::log::Level::Error));
    }
    EXPECT_EQ(Read("PlayerData.sav"), old);
    // A temporary file that a crash left behind does not disturb loading.
    WriteFile(saves / "PlayerData.sav.tmp-999-0", old.substr(0, 10));
    {
      auto reloaded = NewContainer();
      // Level 1 comes from the old file; the leftover temporary file is neither loaded nor treated
      // as damage.
      EXPECT_EQ(reloaded->RegisterSaveable(std::make_unique<PlayerData>()).GetData<PlayerData>().level, 1);
      EXPECT_TRUE(CorruptCopies("PlayerData.sav").empty());
    }
    // The failed save did not touch the record in memory, which still has level 2, so saving again
    // is enough.
    container->Save();
    container->WaitForWrites();
    auto reloaded = NewContainer();
    EXPECT_EQ(reloaded->RegisterSaveable(std::make_unique<PlayerData>()).GetData<PlayerData>().level, 2);
  }
}

TEST_F(DataContainerTest, LoadAllReadsTheFilesBackIntoTheSameRecords) {
  auto container = NewContainer();
  auto& data = container->RegisterSaveable(std::make_unique<UserData>()).GetData<UserData>();
  data.Name = "saved";
  container->Save();
  // Changed after Save, so these values exist only in memory and must be gone after LoadAll.
  data.Name = "unsaved";
  data.Level = 9;
  // Called straight after Save with no wait in between; it must still read the state that was just
  // saved.
  container->LoadAll();
  // The record is refilled in place, so references that callers already hold stay valid.
  EXPECT_EQ(&container->GetData<UserData>(), &data);
  EXPECT_EQ(data.Name, "saved");
  EXPECT_EQ(data.Level, 0);
}

TEST_F(DataContainerTest, DefaultContainerSavesUnderTheDataFolder) {
  platform::core::SetDataFolder(dir.Path());
  DataContainer container;
  // The data folder is a global setting. The container has taken its location at construction, so
  // the setting can be cleared at once and does not carry over into other tests.
  platform::core::SetDataFolder({});
  EXPECT_EQ(container.SaveLocation(), saves);
  container.RegisterSaveable(std::make_unique<UserData>());
  container.WaitForWrites();
  EXPECT_TRUE(fs::exists(saves / "UserData.sav"));
}

// Saves go to disk on the container's writer: the newest of several saves wins, and the last one is on
// disk by the time the container ends.
TEST_F(DataContainerTest, TheLastSaveIsOnDiskWhenTheContainerEnds) {
  auto container = NewContainer();
  auto& player = container->RegisterSaveable(std::make_unique<PlayerData>()).GetData<PlayerData>();
  for (int level = 1; level <= 5; ++level) {
    player.level = level;
    // Saves without waiting, so several may be queued while the writer is still busy with an
    // earlier one.
    container->Save();
  }
  // Destroying the container waits for the writer; only then may the next one read, and it must
  // find level 5.
  container.reset();
  auto reloaded = NewContainer();
  EXPECT_EQ(reloaded->RegisterSaveable(std::make_unique<PlayerData>()).GetData<PlayerData>().level, 5);
}
