/*
 * Lays a house ad out once at a fixed design height, then refits it to the strip in LateUpdate, so
 * a change of window size or canvas scale is picked up without rebuilding. Build and LateUpdate
 * share no pointers: the second finds the first's children by the names "Content", "Title" and
 * "Body", which must stay the same in both.
 */
#include "game/ads/offline/BannerStripView.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/offline/AdUi.h"
#include "game/ads/offline/HouseAds.h"

namespace hc::ads::offline {

using engine::UiFactory;

namespace {
// Canvas units the strip is laid out in; the whole strip is scaled to its real height.
constexpr float kDesignHeight = 100.0f;
// The icon starts at 14 and is 84 wide, so it ends at 98 and leaves a gap of 14 before the text.
constexpr float kTextLeft = 112.0f;    // right of the icon
constexpr float kButtonRoom = 190.0f;  // the button and the gap before it
// The body line shows from a content width of 662 upwards: 112 for the icon side, 190 for the
// button side and 360 for the text.
constexpr float kRoomForBody = 360.0f;
}  // namespace

BannerStripView& BannerStripView::Create(engine::Transform& canvasRoot, int creative, float heightPixels) {
  engine::GameObject& root = UiFactory::CreateObject("OfflineBanner", canvasRoot);
  engine::RectTransform& rect = UiFactory::Rect(root);
  // Anchored to both bottom corners, the strip takes its width from the canvas; the bottom pivot
  // makes it grow upwards as its height is set.
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  rect.SetPivot({0.5f, 0.0f});
  rect.SetAnchoredPosition({0.0f, 0.0f});
  auto& view = root.AddComponent<BannerStripView>();
  view._heightPixels = heightPixels;
  view.Build(creative);
  // Build leaves the strip without its real height, so one pass runs here instead of waiting for
  // the first frame. The height must be stored before it.
  view.LateUpdate();
  return view;
}

void BannerStripView::Build(int creative) {
  const HouseAd& ad = HouseAds::At(creative);
  engine::Transform& root = GetTransform();
  engine::Image& back = UiFactory::CreateImage("Back", root, nullptr, AdUi::Darker(ad.accent, 0.15f));
  UiFactory::Rect(back).Stretch();
  engine::Image& line = UiFactory::CreateImage("Edge", root, nullptr, {1.0f, 1.0f, 1.0f, 0.35f});
  // The edge belongs to the root and not to the scaled content, so it stays 3 canvas units thick
  // whatever the strip's height.
  UiFactory::Rect(line).SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  UiFactory::Rect(line).SetPivot({0.5f, 1.0f});
  UiFactory::Rect(line).SetSizeDelta({0.0f, 3.0f});
  line.SetRaycastTarget(false);

  // The content keeps a fixed design and is scaled to the strip's height.
  engine::GameObject& content =
      UiFactory::CreateObject("Content", root, {0.5f, 0.0f}, {0.0f, 0.0f}, {720.0f, kDesignHeight});
  // Scaling happens around the pivot, so the bottom centre keeps the content on the strip's lower
  // edge and in its middle.
  UiFactory::Rect(content).SetPivot({0.5f, 0.0f});
  engine::Transform& c = content.GetTransform();
  engine::Image& icon = UiFactory::CreatePlacedImage("Icon", c, HouseAds::Icon(ad), {0.0f, 0.5f},
                                                     {14.0f, 0.0f}, {84.0f, 84.0f});
  UiFactory::Rect(icon).SetPivot({0.0f, 0.5f});
  icon.SetRaycastTarget(false);
  // The width of 380 given to both lines is only a start, since LateUpdate replaces it; their
  // heights stay as set here.
  engine::Text& title = AdUi::Label("Title", c, {0.0f, 0.5f}, {kTextLeft, 16.0f}, {380.0f, 44.0f},
                                    "<b>" + HouseAds::Localized(ad.titleKey) + "</b>", 34, AdUi::kWhite);
  UiFactory::Rect(title).SetPivot({0.0f, 0.5f});
  title.SetAlignment(engine::TextAnchor::MiddleLeft);
  engine::Text& body = AdUi::Label("Body", c, {0.0f, 0.5f}, {kTextLeft, -22.0f}, {380.0f, 36.0f},
                                   HouseAds::Localized(ad.bodyKey), 24, {1.0f, 1.0f, 1.0f, 0.9f});
  UiFactory::Rect(body).SetPivot({0.0f, 0.5f});
  body.SetAlignment(engine::TextAnchor::MiddleLeft);
  body.SetHorizontalOverflow(engine::Text::HorizontalOverflow::Wrap);
  engine::Button& action = AdUi::PillButton(kActionButton, c, {1.0f, 0.5f}, {-16.0f, 0.0f}, {150.0f, 70.0f},
                                            HouseAds::Localized("ads_cta"), 28, {0.40f, 0.74f, 0.30f, 1.0f});
  action.onClick.AddListener([] { engine::Log::Info("ADS: house banner clicked"); });
  AdUi::Badge(c, {0.0f, 1.0f}, {6.0f, -4.0f}, 26.0f);
}

void BannerStripView::LateUpdate() {
  engine::RectTransform* rect = GetGameObject().GetComponent<engine::RectTransform>();
  engine::Canvas* canvas = nullptr;
  // Walks up from this object and stops at the nearest canvas, whose scale factor converts pixels
  // to units.
  for (engine::Transform* t = &GetTransform(); t && !canvas; t = t->Parent())
    canvas = t->GetGameObject().GetComponent<engine::Canvas>();
  if (!rect || !canvas) return;
  // A scale factor of zero or less counts as 1, which keeps the division below valid.
  const float scale = canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
  // At a scale factor of 3, a strip of 150 pixels is 50 units high, so the content is drawn at
  // half its design size.
  const float units = _heightPixels / scale;
  rect->SetSizeDelta({0.0f, units});
  if (engine::Transform* content = GetTransform().Find("Content")) {
    const float s = units / kDesignHeight;
    if (auto* contentRect = content->GetGameObject().GetComponent<engine::RectTransform>()) {
      contentRect->SetLocalScale({s, s, 1.0f});
      // As wide as the strip once scaled back, so the button sits at the right edge; the lines
      // take what the icon and the button leave.
      const float width = rect->Size().x / (s > 0.0f ? s : 1.0f);
      // With the content at half size, a strip 720 units wide needs a content width of 1440, which
      // is drawn as 720 again.
      contentRect->SetSizeDelta({width, kDesignHeight});
      // A content width of 720 leaves 418 for the lines; one of 400 would leave 98 and is raised
      // to 120.
      const float lines = std::max(120.0f, width - kTextLeft - kButtonRoom);
      // A narrow strip keeps the title alone, centred, rather than a line squeezed to nothing.
      const bool roomy = lines >= kRoomForBody;
      if (engine::Transform* body = content->Find("Body")) body->GetGameObject().SetActive(roomy);
      for (const char* name : {"Title", "Body"})
        if (engine::Transform* line = content->Find(name))
          if (auto* lineRect = line->GetGameObject().GetComponent<engine::RectTransform>()) {
            lineRect->SetSizeDelta({lines, lineRect->SizeDelta().y});
            // Beside the body at -22 the title sits at 16; alone it moves to 0, the strip's middle
            // line.
            if (std::string_view(name) == "Title")
              lineRect->SetAnchoredPosition({kTextLeft, roomy ? 16.0f : 0.0f});
          }
    }
  }
}

}  // namespace hc::ads::offline
