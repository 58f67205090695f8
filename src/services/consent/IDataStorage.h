#pragma once
// The key-value storage the consent state lives in, and its one implementation over the player's
// preferences (platform/core/Preferences.h).
//   PrefsDataStorage: a bool is stored as the int 1 (true) or 0 (false) and reads true only when the
//   stored value is the int 1 (an absent key, a 2, a float or a text read false); texts are stored as
//   texts. Nothing is written to disk at once: the preferences are saved on focus loss and at the end.
// Main thread only.
#include <string>
#include <string_view>

namespace game::services {

class IDataStorage {
 public:
  virtual ~IDataStorage() = default;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void SetBool(std::string_view key, bool value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool GetBool(std::string_view key) const = 0;
  virtual std::string GetString(std::string_view key) const = 0;
};

class PrefsDataStorage : public IDataStorage {
 public:
  bool HasKey(std::string_view key) const override;
  void SetBool(std::string_view key, bool value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool GetBool(std::string_view key) const override;
  std::string GetString(std::string_view key) const override;
};

}  // namespace game::services
