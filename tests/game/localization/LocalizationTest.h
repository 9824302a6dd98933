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
  LocalizationTest() : _savedContent(engine::FileSystem::ContentDir()), _content(MakeTempDir("hc-loc")) {
    engine::FileSystem::SetContentDir(_content);
    SetDevice("en");
  }
  ~LocalizationTest() override {
    engine::FileSystem::SetContentDir(_savedContent);
    std::error_code ec;
    std::filesystem::remove_all(_content, ec);
  }

  void WriteTable(const std::string& name, const std::string& xml) {
    ASSERT_TRUE(engine::FileSystem::WriteFileAtomic(_content / (name + ".xml"), xml));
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
  std::filesystem::path _savedContent;
  std::filesystem::path _content;
};

}  // namespace hc::testing
