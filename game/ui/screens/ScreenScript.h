#pragma once
// The script commands that drive screens, so scripts work as acceptance tests:
//
//   wait-screen ScreenName SECONDS     until that screen is shown and its appear effect is over
//   click ScreenName/buttonField       presses a button the screen lists in Buttons()
//
// ScreenName is the screen's type name (ScreenMessageExit), buttonField its field name without
// the leading underscore (yesButton). A click that finds no shown screen, no such button, or a
// button that is hidden, switched off or covered fails the line, as does a wait past its seconds.
// `click NAME` without a slash still clicks an interface object by its object name.
namespace hc::ui {

class ScreenScript {
 public:
  // Call once the interface system exists: the object-name click is kept for other arguments.
  static void Register();
  static void Unregister();
};

}  // namespace hc::ui
