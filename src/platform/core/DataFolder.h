#pragma once
// Where the game keeps its files, and the small file helpers the game uses on them.
//
// Folders:
//   - DataFolder(): the override set with SetDataFolder (the program's --data-dir, tests), else
//     "$XDG_DATA_HOME/morvell-builder" (an XDG_DATA_HOME that is empty or not absolute is ignored, as
//     the XDG rules say), else "~/.local/share/morvell-builder" ($HOME), else a "morvell-builder" folder
//     under the working folder when no home is known. Read on every call; nothing is created.
//   - SavesFolder(): "Saves" under the data folder.
//   - ContentFolder(): $MORVELL_CONTENT_DIR when set, else the build's content folder when it exists,
//     else "<folder of the executable>/../share/morvell-builder/content".
//
// Files (paths are UTF-8 bytes; contents are bytes, UTF-8 by convention):
//   - ReadTextFile: the whole file, a leading UTF-8 byte-order mark removed; nullopt when it cannot be
//     read (the reason goes to `error` when given).
//   - WriteTextFile: an atomic write (AtomicFile), creating missing folders.
//   - Exists, CreateFolders (mkdir -p).
//   - DeleteFolder: removes a folder and everything in it. Symbolic links are removed as links and
//     never followed, so nothing outside the folder is touched; a path that is itself a link loses
//     only the link. A missing folder is not an error.
//   - MoveAside: renames a bad file to "<name>.corrupt-<UTC time>" (e.g.
//     "preferences.json.corrupt-20240131T235959Z", with "-1", "-2" added when that name is taken), so a
//     file that could not be read is kept for inspection and never overwritten.
// The folder functions are thread-safe; set the override before other threads read it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/AtomicFile.h"

namespace platform::core {

std::filesystem::path DataFolder();
// Empty path: back to the default.
void SetDataFolder(const std::filesystem::path& folder);
std::filesystem::path DefaultDataFolder();
std::filesystem::path SavesFolder();
std::filesystem::path ContentFolder();

std::optional<std::string> ReadTextFile(const std::filesystem::path& path, std::string* error = nullptr);
FileResult WriteTextFile(const std::filesystem::path& path, std::string_view text);
bool Exists(const std::filesystem::path& path);
FileResult CreateFolders(const std::filesystem::path& folder);
FileResult DeleteFolder(const std::filesystem::path& folder);
// The new path, or nullopt when the file could not be renamed (the reason in `error`).
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace platform::core
