/*
 * Passes row-wide calls on to the left and right panels and skips a side that has none. Init ties
 * a row to the one behind it and InitNext to the one ahead.
 */
#include "game/modes/minigames/glassbridge/MainPlatform.h"

#include "game/modes/minigames/glassbridge/Platform.h"

namespace hc::modes::minigames::glassbridge {

void MainPlatform::SetIndexRow(int row) {
  for (Platform* panel : {Left(), Right()})
    if (panel) panel->SetIndexRow(row);
}

void MainPlatform::Init(Platform* lastLeft, Platform* lastRight) {
  // The right panel takes lastRight as its straight way back; a missing neighbour arrives as null
  // and leaves that link empty.
  if (Platform* left = Left()) left->Init(lastLeft, lastRight, Right());
  if (Platform* right = Right()) right->Init(lastRight, lastLeft, Left());
}

void MainPlatform::InitNext(Platform* nextLeft, Platform* nextRight) {
  if (Platform* left = Left()) left->InitForward(nextLeft, nextRight);
  if (Platform* right = Right()) right->InitForward(nextRight, nextLeft);
}

void MainPlatform::ShowText() {
  for (Platform* panel : {Left(), Right()})
    if (panel) panel->ShowText();
}

}  // namespace hc::modes::minigames::glassbridge
