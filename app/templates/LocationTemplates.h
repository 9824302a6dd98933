#pragma once
// Turns every location's scenery description (content/locations/<id>/set.json) into a template
// "locations/<id>": the table under the cookie, the tray, the painted wall behind, and the
// decorations drifting across in front of the wall, as one WallpaperObject.
#include <string>
#include <vector>

namespace hc::app {

// Registers a template for every location folder with a set.json. Returns how many.
int RegisterLocationTemplates();
// The ids of those folders, sorted.
std::vector<std::string> LocationSetIds();

}  // namespace hc::app
