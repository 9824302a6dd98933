#pragma once
// The script line `calendar YYYY-MM-DD`: the game's calendar stands at local noon of that day from
// then on (`calendar system` gives the machine's clock back), so a scripted run can play a holiday
// season, or keep out of one, on any day of the year.
namespace hc::app {

void RegisterCalendarScript();
// HONEYCOMB_CALENDAR=YYYY-MM-DD in the environment sets the calendar for the whole run (the
// end-to-end tests keep out of the holiday seasons that way, whatever today is).
void ApplyCalendarFromEnvironment();

}  // namespace hc::app
