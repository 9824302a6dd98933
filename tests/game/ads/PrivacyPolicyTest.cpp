// The privacy policy opens in the browser only from an https:// address, handed over whole; every
// test here records what would be opened and starts nothing.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/ads/IUrlOpener.h"
#include "game/ads/PrivacyPolicy.h"
#include "tests/support/EngineTest.h"

namespace hc::testing {
namespace {

// Stands in for the browser and reports success, so a false from PrivacyPolicy::Open() comes from
// its own check of the address.
class Recorder : public ads::IUrlOpener {
 public:
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

class PrivacyPolicyTest : public EngineTest {
 protected:
  PrivacyPolicyTest() { ads::PrivacyPolicy::SetOpener(recorder); }
  // The opener is static, so a recorder left in place would go on serving the tests that run after
  // this one.
  ~PrivacyPolicyTest() override { ads::PrivacyPolicy::SetOpener(nullptr); }
  // Members are set up before the constructor's body runs, so SetOpener() gets a live recorder
  // although it is declared further down.
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

// Regression: any address was handed to the browser, through a shell.
TEST_F(PrivacyPolicyTest, OnlyAnHttpsAddressIsOpenedAndWhole) {
  // The length 22 in the NUL case keeps what follows the NUL: 20 characters, the NUL and an x.
  // Without it the string would end at the slash and pass as a valid address.
  const struct {
    std::string url;
    bool opened;
  } cases[] = {
      {"https://honeycomb.example.org/privacy", true},
      {"https://example.org/p?lang=en&x=1#top", true},
      {"https://example.org/a;b$(reboot)`id`", true},  // never read by a shell: one argument
      {"http://example.org/privacy", false},
      {"HTTPS://example.org", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"-https://example.org", false},
      {"https://", false},
      {"https:///path", false},
      {"https://exa mple.org", false},
      {"https://example.org/\n--new-window", false},
      {std::string("https://example.org/\0x", 22), false},
      {"https://example.org/" + std::string(3000, 'a'), false},
      {"", false},
  };
  for (const auto& c : cases) {
    recorder->opened.clear();
    logs.Clear();
    EXPECT_EQ(ads::PrivacyPolicy::Open(c.url), c.opened) << c.url;
    if (c.opened) {
      // Compared as a whole, so a query, a fragment or shell characters must arrive unchanged.
      EXPECT_EQ(recorder->opened, std::vector<std::string>{c.url});
    } else {
      EXPECT_TRUE(recorder->opened.empty()) << c.url;
      // Asserted, because the lines below read the first entry.
      ASSERT_EQ(logs.Entries().size(), 1u) << c.url;
      EXPECT_EQ(logs.Entries()[0].level, engine::LogLevel::Error);
      EXPECT_TRUE(logs.Entries()[0].text.starts_with("Privacy policy: refused to open '"))
          << logs.Entries()[0].text;
      // Matters for the case with a line break in the address, which must not split the message or
      // start a log line of its own.
      EXPECT_EQ(logs.Entries()[0].text.find('\n'), std::string::npos)
          << "one line, whatever the address holds";
    }
  }
}

TEST_F(PrivacyPolicyTest, WithoutABrowserNothingIsStarted) {
  ads::PrivacyPolicy::SetOpener(nullptr);
  // The address itself is fine, so this is a warning and not the error a refused address gets.
  EXPECT_FALSE(ads::PrivacyPolicy::Open("https://example.org/privacy"));
  EXPECT_TRUE(
      logs.Contains(engine::LogLevel::Warning,
                    "Privacy policy: no browser in this run; not opening https://example.org/privacy"));
}

}  // namespace
}  // namespace hc::testing
