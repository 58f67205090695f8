// morvell-content: the authoring commands for the game's models.
//
//   morvell-content generate [--source DIR] [--content DIR]   descriptions -> model files, catalogue, balance
//   morvell-content render   [--content DIR]                  the models' sprites
//   morvell-content validate [--content DIR]                  checks every shipped model (exit 1 on a problem)
//   morvell-content sort FILE [BLOCK]                         a model's details in sorting-tool order, written back
//   morvell-content batch FILE [X,Y,Z]                        a finished model batched by the tech-art
//                                                             area batcher into X x Y x Z cells (2,1,2)
//   morvell-content menu PATH [--content DIR]                 runs an authoring menu entry, such as
//                                                             "Quellon/Tech Art/Texture Renderer Props"
//
// Sections: options · generate · render · validate · sort · tech art · main
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Balance.h"
#include "Description.h"
#include "Generate.h"
#include "Raster.h"
#include "Validate.h"
#include "gameplay/LocationData.h"
#include "gameplay/ModelAsset.h"
#include "gameplay/ModelView.h"
#include "gameplay/OneTypeBlockView.h"
#include "gameplay/Sorting.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Editor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/tasks/Scheduler.h"
#include "techart/TechArtCommands.h"
#include "techart/batching/AreaBatcher.h"
#include "techart/demo/FinishedModel.h"

namespace fs = std::filesystem;
using namespace tools::content;

namespace {

// ---- options -------------------------------------------------------------------------------------

struct Options {
  // Both defaults are macros that the build has to define; --source and --content replace them for
  // one run.
  fs::path source = MORVELL_CONTENT_TOOL_SOURCE;
  fs::path content = MORVELL_CONTENT_TOOL_CONTENT;
  std::vector<std::string> args;
};

// Reading starts at argv[2], because argv[1] is the command. Words that are not options keep their
// order in `args`, wherever the options stand: `sort a.json --content d B` leaves a.json and B. An
// unknown option gives false.
bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    // A folder option that is the last word has no value; it fails this test, drops to the "--"
    // test below and is refused.
    if ((a == "--source" || a == "--content") && i + 1 < argc)
      (a == "--source" ? o.source : o.content) = argv[++i];
    else if (a.rfind("--", 0) == 0)
      return false;
    else
      o.args.push_back(a);
  }
  return true;
}

// Returns the exit status 1, so that a command can report and end in one statement, `return
// Fail(...)`.
int Fail(const std::string& message) {
  std::fprintf(stderr, "morvell-content: %s\n", message.c_str());
  return 1;
}

// Reports the failure itself, so a caller that gets false only has to return 1 and must not call
// Fail as well.
bool Write(const fs::path& path, const std::string& text) {
  if (!platform::core::WriteTextFile(path, text)) {
    std::fprintf(stderr, "morvell-content: cannot write %s\n", path.string().c_str());
    return false;
  }
  return true;
}

// ---- generate ------------------------------------------------------------------------------------

int Generate(const Options& o) {
  std::string error;
  const auto locationText = platform::core::ReadTextFile(o.source / "location.txt", &error);
  if (!locationText) return Fail(error);
  LocationSpec location;
  if (!ParseLocation(*locationText, location, error)) return Fail(error);

  // Keyed by the id inside the description, not by the file name, since the catalogue refers to
  // models by id.
  std::map<std::string, Description> descriptions;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(o.source))
    if (entry.path().extension() == ".model") files.push_back(entry.path());
  // A directory is listed in no specified order. Sorting makes it repeatable which bad description
  // is reported first and which one is kept when two share an id.
  std::sort(files.begin(), files.end());
  for (const fs::path& path : files) {
    const auto text = platform::core::ReadTextFile(path, &error);
    if (!text) return Fail(error);
    auto d = ParseDescription(*text, path.filename().string(), error);
    if (!d) return Fail(error);
    // The id is copied out first because the next line moves the description away. emplace leaves
    // an existing entry alone, so the first file of an id in sorted order counts.
    const std::string id = d->id;
    descriptions.emplace(id, std::move(*d));
  }

  std::vector<ModelBalance> balances;
  std::printf("%-12s %5s %6s %7s %9s %9s\n", "model", "floor", "types", "details", "new min", "old min");
  // The catalogue drives this loop, so the balances are collected floor by floor, and a
  // description that no floor lists is parsed but produces no model file. Each model is written at
  // once: if a later id has no description, the files before it have already been replaced, while
  // the catalogue and the balance have not.
  for (std::size_t f = 0; f < location.floors.size(); ++f) {
    for (const std::string& id : location.floors[f]) {
      auto it = descriptions.find(id);
      if (it == descriptions.end()) return Fail("no description for model " + id);
      const game::gameplay::ModelFile file = BuildModelFile(it->second);
      if (!Write(o.content / "models" / (id + ".json"), ModelFileJson(file))) return 1;
      ModelBalance balance = FitBalance(file, it->second.minutes);
      std::printf("%-12s %5zu %6zu %7d %9.1f %9.1f\n", id.c_str(), f, file.blocks.size(), file.DetailCount(),
                  balance.newMinutes, balance.oldMinutes);
      // Moved only after the table row is printed, as the row still reads its minutes.
      balances.push_back(std::move(balance));
    }
  }
  if (!Write(o.content / game::gameplay::LocationData::kContentPath, LocationJson(location))) return 1;
  const fs::path balancePath = o.content / "Balance/AllBalanceData.json";
  // The present balance file is read before it is overwritten and handed to BalanceJson with the
  // new balances. A file that cannot be read counts as empty text, so a first run works.
  const std::string existing = platform::core::ReadTextFile(balancePath).value_or("");
  if (!Write(balancePath, BalanceJson(balances, existing))) return 1;
  std::string costs;
  // The separator is added only once something is in the list, and the cast drops fractions: 0 and
  // 1500.5 become "0, 1500". The line is only printed; no file receives it.
  for (double c : location.floorCosts) costs += (costs.empty() ? "" : ", ") + std::to_string(static_cast<long long>(c));
  std::printf("floors_unlock_cost: {\"value\": [%s]}\n", costs.c_str());
  return 0;
}

// ---- render --------------------------------------------------------------------------------------

int Render(const Options& o) {
  // Works from the catalogue and model files in the content folder, not from the descriptions, so
  // these must have been generated before.
  const auto location = game::gameplay::LocationData::Load(o.content / game::gameplay::LocationData::kContentPath);
  if (!location) return Fail("the catalogue cannot be read");
  // The boxed look: the model in one pale colour, like a drawing of what it will be.
  const glm::vec3 blueprint(0.78f, 0.84f, 0.90f);
  for (const auto& floor : location->FloorData()) {
    for (const auto& level : floor.LevelDatas()) {
      std::string error;
      const auto text = platform::core::ReadTextFile(o.content / level->reference, &error);
      if (!text) return Fail(error);
      game::gameplay::ModelFile file;
      if (const auto status = game::gameplay::ReadModelFile(*text, file); !status)
        return Fail(level->reference + ": " + status.Error().ToString());
      const fs::path sprites = o.content / "sprites";
      const int size = static_cast<int>(game::gameplay::LocationData::kFloorSpriteSize);
      // Both sprites show the same model at the same size; only the last argument differs, no
      // colour for the finished look and the pale one for the boxed look. The || stops at the
      // first write that fails, so `error` still belongs to that write.
      if (!WritePng(sprites / (level->FinishFloorSprite().name + ".png"), RenderModel(file, size, std::nullopt),
                    error) ||
          !WritePng(sprites / (level->BoxFloorSprite().name + ".png"), RenderModel(file, size, blueprint), error))
        return Fail(error);
      // One picture of a detail per block type, 128 pixels in size and named by the type's own
      // viewSprite, which the game's data refers to.
      for (std::size_t b = 0; b < file.blocks.size(); ++b)
        if (!WritePng(sprites / (file.blocks[b].viewSprite + ".png"), RenderDetail(file, b, 128), error))
          return Fail(error);
      std::printf("rendered %s\n", file.id.c_str());
    }
  }
  return 0;
}

// ---- validate ------------------------------------------------------------------------------------

int Validate(const Options& o) {
  // Not passed on, yet needed: the model checks build templates and require a current World, so it
  // has to live until ValidateContent returns.
  platform::engine::World world;
  std::vector<std::string> notes;
  const std::vector<std::string> problems = ValidateContent(o.content, notes);
  // Notes tell what could not be checked and leave the exit status alone; a single problem makes
  // it 1.
  for (const std::string& n : notes) std::printf("note: %s\n", n.c_str());
  for (const std::string& p : problems) std::printf("problem: %s\n", p.c_str());
  if (!problems.empty()) return 1;
  std::printf("every model is sound\n");
  return 0;
}

// ---- sort ----------------------------------------------------------------------------------------

// Runs the sorting tool's editor command on each block type (or the one named) of the model file and
// writes the details back into the file in the order it leaves them. Nothing is written when a sort
// fails or the result would not be a sound model.
int Sort(const Options& o) {
  if (o.args.empty() || o.args.size() > 2) return Fail("sort takes a model file and optionally a block type id");
  const fs::path path = o.args[0];
  std::string error;
  auto data = game::gameplay::ReadModelAssetData(path, error);
  if (!data) return Fail(error);
  // Has to exist before the objects below are created. The sort command is registered with this
  // world's commands and later run through the global GetCommands().
  platform::engine::World world;
  game::gameplay::Sorting::RegisterCommands(world.GetCommands());
  game::gameplay::ModelAsset asset(data, std::make_shared<platform::engine::Material>(nullptr));
  platform::engine::GameObject& root = platform::engine::GameObject::Create(data->file.id);
  asset.Build(root);
  // A working copy: the new orders are collected here, and the file on disk stays as it is until
  // the whole result has been checked.
  game::gameplay::ModelFile file = data->file;
  bool any = false;
  const auto blocks = root.GetComponent<game::gameplay::ModelView>()->BlockDatas();
  // Views and file entries are paired by index, so blocks[b] must be the view of file.blocks[b].
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    game::gameplay::OneTypeBlockView* block = blocks[b];
    if (o.args.size() == 2 && block->id != o.args[1]) continue;
    any = true;
    // The detail each child stands for, by its place in the file (the children are in file order).
    std::map<const platform::engine::Transform*, std::size_t> detailOf;
    const auto& children = block->GetTransform().Children();
    // With unequal counts a child's index would no longer name its detail in the file, and the
    // lookup after the sort could read past the end.
    if (children.size() != file.blocks[b].details.size())
      return Fail(block->id + ": the details do not match the file");
    // Must be filled before the command runs, because the sort changes the order of the children
    // and their old places could not be recovered afterwards.
    for (std::size_t k = 0; k < children.size(); ++k) detailOf[children[k]] = k;
    auto& sorting = block->GetGameObject().AddComponent<game::gameplay::Sorting>();
    sorting.Validate();
    if (!platform::engine::GetCommands().Run(game::gameplay::Sorting::kSortCommand, sorting))
      return Fail(block->id + ": the sorting tool failed (see the log)");
    std::vector<game::gameplay::GridCell> sorted;
    std::size_t moved = 0;
    // The children are fetched again, now in sorted order. Each is traced to its old index k, and
    // the detail at k is appended, so details are only reordered and never rebuilt from
    // transforms.
    for (const auto* child : block->GetTransform().Children()) {
      const std::size_t k = detailOf.at(child);
      // sorted.size() is the place this child is about to take. If the old indices now read 2, 0,
      // 1, all three count as moved; with 1, 0, 2 only two do.
      moved += k != sorted.size() ? 1 : 0;
      sorted.push_back(file.blocks[b].details[k]);
    }
    file.blocks[b].details = std::move(sorted);
    std::printf("%s: %zu details, %zu in a new place\n", block->id.c_str(), file.blocks[b].details.size(), moved);
  }
  if (!any) return Fail("no block type " + o.args[1]);
  // Checks the entire file, including block types that were not sorted, before anything is
  // written.
  if (const auto problems = game::gameplay::ValidateModelStructure(file); !problems.empty())
    return Fail("the sorted model would not be sound: " + problems.front());
  return Write(path, ModelFileJson(file)) ? 0 : 1;
}

// ---- tech art -------------------------------------------------------------------------------------

int Batch(const Options& o) {
  if (o.args.empty() || o.args.size() > 2) return Fail("batch takes a model file and optionally cells X,Y,Z");
  glm::ivec3 cells(2, 1, 2);
  // sscanf returns how many numbers it read, so "2,1" gives 2 and is refused instead of keeping
  // the default for Z.
  if (o.args.size() == 2 && std::sscanf(o.args[1].c_str(), "%d,%d,%d", &cells.x, &cells.y, &cells.z) != 3)
    return Fail("cells are written X,Y,Z (for example 2,1,2)");
  // The order of these three matters: locals are destroyed in reverse, so the runtime goes before
  // the world it refers to, and the scheduler goes last.
  platform::tasks::ScopedScheduler scheduler;
  platform::engine::World world;
  platform::engine::Runtime runtime(world);
  world.GetApplication().SetPlaying(false);  // the authoring tools: validation builds the cells
  world.Scenes().Register("Batch", [](platform::engine::SceneSetup&) {});
  // The load is asynchronous, so a frame is run before the model is built to let it take effect.
  // The scene's setup is empty; the model is the content.
  world.Scenes().LoadSceneAsync("Batch", platform::engine::LoadSceneMode::Additive);
  runtime.RunFrame();
  game::techart::RegisterTechArtCommands(world.GetCommands(), o.content);

  std::string error;
  platform::engine::GameObject* built = game::techart::demo::BuildModel(o.args[0], error);
  if (!built) return Fail(error);
  platform::engine::GameObject& root = *built;
  runtime.RunFrame();  // the block views wake (and hide their details)
  // Has to follow the frame above: shown any earlier, the details would be hidden again when the
  // block views wake.
  const int details = game::techart::demo::ShowFinished(root);
  auto& batcher = root.AddComponent<game::techart::batching::AreaBatcher>();
  // Area, cell counts and settings are all set before Validate, which builds the cells from them.
  game::techart::demo::FitArea(batcher, game::techart::demo::RendererBounds(root));
  batcher.segmentCounts = cells;
  batcher.settings.Colors = true;
  batcher.Validate();
  // The clock covers the batch command alone, not the model's building or the cells' validation.
  const auto start = std::chrono::steady_clock::now();
  if (!platform::engine::GetCommands().Run("Batch", batcher)) return Fail("the batch command did not run");
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

  std::printf("%s: %d details, %zu cells, %zu patches, batched in %.1f ms\n", root.GetName().c_str(), details,
              batcher.patches.size(), batcher.Patches().size(), ms);
  // Entries that are null or have no mesh are skipped. The index list holds three entries per
  // triangle, so 36 indices are printed as 12 triangles.
  for (const auto& patch : batcher.Patches())
    if (patch && patch->SharedMesh())
      std::printf("  %-40s %6d vertices %7zu triangles\n", patch->GetName().c_str(), patch->SharedMesh()->VertexCount(),
                  patch->SharedMesh()->GetTriangles(0).size() / 3);
  // That the command ran does not mean it produced anything, so the exit status follows the
  // batcher's own state.
  return batcher.Batched() ? 0 : Fail("nothing was batched");
}

int Menu(const Options& o) {
  if (o.args.size() != 1) return Fail("menu takes one menu path");
  platform::engine::World world;
  // Registration comes first, because both RunMenu and the list of known paths below draw on the
  // registered commands.
  game::techart::RegisterTechArtCommands(world.GetCommands(), o.content);
  // An unknown path is answered with every registered one, which saves looking up the exact
  // spelling.
  if (!world.GetCommands().RunMenu(o.args[0])) {
    std::string known;
    for (const auto& path : world.GetCommands().MenuPaths()) known += "\n  " + path;
    return Fail("no menu entry \"" + o.args[0] + "\"; known:" + known);
  }
  return 0;
}

}  // namespace

// ---- main ----------------------------------------------------------------------------------------

int main(int argc, char** argv) {
  platform::log::SetConsoleLevel(platform::log::Level::Warning);
  Options options;
  // Without a command this is empty, matches none of the names below and ends in the usage
  // message.
  const std::string command = argc > 1 ? argv[1] : "";
  // Options are parsed before the command is looked at, so a bad option stops any command before
  // it touches a file.
  if (!ParseOptions(argc, argv, options))
    return Fail(
        "usage: morvell-content generate|render|validate|sort|batch|menu [--source DIR] [--content DIR] [args]");
  if (command == "generate") return Generate(options);
  if (command == "render") return Render(options);
  if (command == "validate") return Validate(options);
  if (command == "sort") return Sort(options);
  if (command == "batch") return Batch(options);
  if (command == "menu") return Menu(options);
  return Fail("usage: morvell-content generate|render|validate|sort|batch|menu [--source DIR] [--content DIR] [args]");
}
