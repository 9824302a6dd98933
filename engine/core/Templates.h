#pragma once
// Named builders that create object trees: the engine's prefabs. Instantiate runs the builder with
// lifecycle deferred, so every component's Awake sees the whole tree already configured.
#include <functional>
#include <map>
#include <string>

namespace hc::engine {

class GameObject;
class Transform;

class Templates {
 public:
  using Builder = std::function<GameObject&(Transform* parent)>;
  using Preparer = std::function<void()>;

  static void Register(const std::string& name, Builder builder);
  // Work a builder can do ahead (reading and baking its data) so that Instantiate, later, has only
  // the objects left to make. Prepare runs it for a registered template and does nothing for one
  // without; a preparer must be safe to run any number of times.
  static void RegisterPreparer(const std::string& name, Preparer prepare);
  static void Prepare(const std::string& name);
  static bool Has(const std::string& name);
  // Builds the template under `parent` (or as a root); the root is named "<name>(Clone)" unless the
  // builder renamed it. Unknown name: logged, nullptr.
  static GameObject* Instantiate(const std::string& name, Transform* parent = nullptr);
};

}  // namespace hc::engine
