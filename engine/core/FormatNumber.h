#pragma once
// Numbers in log lines: the shortest text that reads back as the same value ("1e+20", not
// "100000000000000000000.000000"), and "inf", "-inf" and "nan" for the rest.
#include <string>

namespace hc::engine {

std::string FormatNumber(double value);
// A float in its own shortest form: 0.001f reads "0.001", not "0.0010000000474974513".
std::string FormatNumber(float value);

}  // namespace hc::engine
