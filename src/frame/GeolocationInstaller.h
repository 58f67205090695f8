#pragma once
// Binds the IP region lookup (GeolocationManager) as a single of the project context, made on first
// need with the address of GeolocationSettings (read from the content folder when it installs; a file
// that is missing or does not fit is logged and the address stays empty).
#include "platform/di/Installer.h"

namespace game::frame {

class GeolocationInstaller : public platform::di::Installer {
 public:
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game::frame
