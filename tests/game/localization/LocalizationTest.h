#pragma once
// A fresh engine with a private content folder, so each test writes the small table it needs.
#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "game/localization/ZTextSource.h"
#include "tests/support/EngineTest.h"

namespace hc::testing {

class LocalizationTest : public EngineTest {
 protected:
  LocalizationTest() : savedContent_(engine::FileSystem::ContentDir()), content_(MakeTempDir("hc-loc")) {
    engine::FileSystem::SetContentDir(content_);
    SetDevice("en");
  }
  ~LocalizationTest() override {
    engine::FileSystem::SetContentDir(savedContent_);
    std::error_code ec;
    std::filesystem::remove_all(content_, ec);
  }

  void WriteTable(const std::string& name, const std::string& xml) {
    ASSERT_TRUE(engine::FileSystem::WriteFileAtomic(content_ / (name + ".xml"), xml));
  }
  static void SetDevice(const std::string& language) {
    engine::Application::Info().systemLanguage = language;
  }

  // A source on its own object that follows the device language.
  localization::ZTextSource& Source(const std::string& resource = "Table") {
    auto& source = engine::GameObject::Create("Texts").AddComponent<localization::ZTextSource>();
    source.resource = resource;
    return source;
  }

 private:
  std::filesystem::path savedContent_;
  std::filesystem::path content_;
};

}  // namespace hc::testing
