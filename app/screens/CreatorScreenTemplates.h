#pragma once
// The cookie creator's screens: its menu of saved designs with the cell and row templates, the
// three choice screens with their element template, the delete question, the completion screen
// and the carving, win and fail pages.
#include <string>
#include <vector>

namespace hc::app::screens {

inline constexpr const char* kCreatorMenuTemplate = "ScreenMenuCreatorCookieMode";
inline constexpr const char* kCreatorRowTemplate = "CreatorDesignRow";
inline constexpr const char* kCreatorCellTemplate = "SelectCookieButton";
inline constexpr const char* kCreatorBaseTemplate = "ScreenSelectBaseCookie";
inline constexpr const char* kCreatorCenterTemplate = "ScreenSelectCenterBackCookie";
inline constexpr const char* kCreatorMainTemplate = "ScreenSelectMainBackCookie";
inline constexpr const char* kCreatorElementTemplate = "CookiePartButton";
inline constexpr const char* kCreatorDeleteTemplate = "ScreenMessageDeleteCookie";
inline constexpr const char* kCreatorCompleteTemplate = "ScreenCompleteCreateCookie";
inline constexpr const char* kCreatorGameTemplate = "ScreenGameCreatorCookieMode";
inline constexpr const char* kCreatorWinTemplate = "ScreenWinCreatorCookieMode";
inline constexpr const char* kCreatorFailTemplate = "ScreenFailCreatorCookieMode";

void RegisterCreatorScreens();
// The screens the creator scene holds.
std::vector<std::string> CreatorSceneScreens();

}  // namespace hc::app::screens
