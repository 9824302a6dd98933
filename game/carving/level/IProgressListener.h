#pragma once
#include "game/base/IProgressListener.h"

namespace hc::carving {

using IProgressListener = base::IProgressListener;

}  // namespace hc::carving
