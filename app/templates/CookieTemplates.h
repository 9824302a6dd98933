#pragma once
// Turns the baked cookies (content/cookies/*.json) into templates named "cookies/<figure>": a root
// with the CookieModel and the carving surface the pointer ray lands on, and one small hexagonal
// piece per honeycomb cell with its renderer, trigger and CookiePart.
#include <string>

namespace hc::carving {
class CookieModel;
struct CookieBlueprint;
}  // namespace hc::carving

namespace hc::app {

// Registers a template for every cookie found under content/cookies. Returns how many.
int RegisterCookieTemplates();

// Builds the pieces and the carving surface of `blueprint` under `model`'s object and fills the
// model's configuration. The templates use it; so do tools that need cookies of other sizes.
void BuildCookiePieces(const carving::CookieBlueprint& blueprint, carving::CookieModel& model);

// Names of the crumb templates every cookie uses.
inline constexpr const char* kCrumbsInner = "effects/crumbs_inner";
inline constexpr const char* kCrumbsOuter = "effects/crumbs_outer";

}  // namespace hc::app
