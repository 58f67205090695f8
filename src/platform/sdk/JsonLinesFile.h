#pragma once
// A file of JSON lines that simulated SDKs append what they did to (analytics events, notifications).
//
// What a caller may rely on:
//   - Append writes one line with a single write to the file opened with O_APPEND, so lines of one
//     file never interleave, and a crash can at worst cut the last line short. The folder is created
//     on the first write.
//   - A write that fails is logged as a warning naming `what` and the file, once until a write
//     succeeds again; Append then returns false and the caller keeps going.
//   - An empty path writes nothing (Append returns true).
//   - Not thread-safe by itself: callers that append from several threads hold their own lock.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform::sdk {

class JsonLinesFile {
 public:
  // `what` names the file in a failure's warning ("Analytics log", "Notifications log").
  JsonLinesFile(std::filesystem::path file, std::string what) : file_(std::move(file)), what_(std::move(what)) {}

  // Appends `line` and a line break.
  bool Append(std::string_view line);
  const std::filesystem::path& Path() const { return file_; }

 private:
  std::filesystem::path file_;
  std::string what_;
  bool failing_ = false;
};

}  // namespace platform::sdk
