#pragma once
// Numbers in log lines: the shortest text that reads back as the same value ("1e+20", not
// "100000000000000000000.000000"), and "inf", "-inf" and "nan" for the rest.
#include <string>

namespace hc::engine {

std::string FormatNumber(double value);

}  // namespace hc::engine
