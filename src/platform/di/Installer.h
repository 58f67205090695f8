#pragma once
// An installer declares bindings into a context's container.
//
// A context runs its installers in the order they were attached (Context::AddInstaller). An installer
// may resolve what an earlier binding provides while it installs (for example to register a saved
// record with a save container bound before it): the object is created at that moment.
namespace platform::di {

class Container;

class Installer {
 public:
  virtual ~Installer() = default;
  virtual void InstallBindings(Container& container) = 0;
};

}  // namespace platform::di
