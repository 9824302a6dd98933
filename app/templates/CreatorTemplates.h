#pragma once
// The cookie creator's shape templates: one per base of content/creator/CreateCookiePartConfig,
// named as the base's _baseCookieModel, built from the base's baked figure with a BaseCookieModel
// carrying the base's percentages.
namespace hc::app {

// Registers the templates; returns how many.
int RegisterCreatorTemplates();

}  // namespace hc::app
