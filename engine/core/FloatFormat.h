#pragma once
// Floats in their shortest decimal spelling: the fewest significant digits that read back as the
// same float ("0.1" for 0.1f, not "0.100000001"). std::to_chars does it where the standard library
// has float support (libstdc++); libc++ 13, the browser build's, has not, and there a search over
// printf precisions stands in.
#include <string>

namespace hc::engine {

// "nan", "inf" and "-inf" for the values without digits.
std::string ShortestFloatText(float value);
// The double read from that text: what a JSON writer should store so the file shows the float's
// short spelling and reading it back gives the float again.
double ShortestFloatAsDouble(float value);

// The printf search on its own, built on every platform so the fallback is tested against
// to_chars. It finds the digits of to_chars' shortest scientific spelling, written the %g way
// ("1e+05"), except for a few powers of two whose shortest spelling lies only on their wider side:
// they get one digit more and still read back exactly. (Plain to_chars writes big whole numbers
// out in full instead, "1442211692544" where the search gives "1.4422117e+12"; both read back as
// the same float.)
std::string ShortestFloatTextBySearch(float value);

}  // namespace hc::engine
