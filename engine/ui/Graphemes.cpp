/*
 * Splits a text into the characters a reader sees. Boundaries does the work in one pass, using
 * Extends for marks and a flag for paired regional indicators; Count and Fit only read its
 * offsets.
 */
#include "engine/ui/Graphemes.h"

#include <algorithm>
#include <iterator>

namespace hc::engine {
namespace {

// Both ends are inclusive. Extends searches the table by bisection, so its ranges must stay sorted
// and apart.
struct Range {
  char32_t first, last;
};

// Combining marks of the scripts players type names in, the joiners and the emoji modifiers.
constexpr Range kExtend[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD},   {0x05BF, 0x05BF},   {0x05C1, 0x05C2},
    {0x05C4, 0x05C5}, {0x05C7, 0x05C7}, {0x0610, 0x061A},   {0x064B, 0x065F},   {0x0670, 0x0670},
    {0x06D6, 0x06DC}, {0x06DF, 0x06E4}, {0x06E7, 0x06E8},   {0x06EA, 0x06ED},   {0x0900, 0x0903},
    {0x093A, 0x093C}, {0x093E, 0x094F}, {0x0951, 0x0957},   {0x0962, 0x0963},   {0x0981, 0x0983},
    {0x09BC, 0x09BC}, {0x09BE, 0x09CD}, {0x0A01, 0x0A03},   {0x0A3C, 0x0A51},   {0x0B01, 0x0B03},
    {0x0BBE, 0x0BCD}, {0x0C00, 0x0C04}, {0x0C3E, 0x0C56},   {0x0E31, 0x0E31},   {0x0E34, 0x0E3A},
    {0x0E47, 0x0E4E}, {0x0EB1, 0x0EB1}, {0x0EB4, 0x0EBC},   {0x0EC8, 0x0ECE},   {0x1AB0, 0x1AFF},
    {0x1DC0, 0x1DFF}, {0x200C, 0x200D}, {0x20D0, 0x20FF},   {0x302A, 0x302F},   {0x3099, 0x309A},
    {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0x1F3FB, 0x1F3FF}, {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
};

// Also in the table, so it joins what precedes it; Boundaries uses it to join what follows as
// well.
constexpr char32_t kZeroWidthJoiner = 0x200D;

bool IsRegionalIndicator(char32_t c) {
  return c >= 0x1F1E6 && c <= 0x1F1FF;
}

}  // namespace

bool Graphemes::Extends(char32_t c) {
  // Finds the first range starting after c; only the one before can hold it. 0x0301 falls in
  // 0x0300-0x036F, while 0x0400 reaches the same range but exceeds its end.
  const auto* it = std::upper_bound(std::begin(kExtend), std::end(kExtend), c,
                                    [](char32_t value, const Range& r) { return value < r.first; });
  return it != std::begin(kExtend) && c <= std::prev(it)->last;
}

std::vector<std::size_t> Graphemes::Boundaries(const std::u32string& text) {
  std::vector<std::size_t> starts;
  bool pairOpen = false;  // a regional indicator waiting for its second letter
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    const bool joined =
        i > 0 && (Extends(c) || text[i - 1] == kZeroWidthJoiner || (pairOpen && IsRegionalIndicator(c)));
    if (!joined) starts.push_back(i);
    // Four indicators in a row give {0, 2, 4}: the second closes the pair, so the third starts
    // anew. Extending marks leave an open pair open.
    if (IsRegionalIndicator(c))
      pairOpen = !(joined && pairOpen);
    else if (!Extends(c))
      pairOpen = false;
  }
  // The end offset makes each character starts[g] to starts[g + 1]; empty text yields {0}, hence a
  // count of 0.
  starts.push_back(text.size());
  return starts;
}

std::size_t Graphemes::Count(const std::u32string& text) {
  return Boundaries(text).size() - 1;
}

std::u32string Graphemes::Fit(const std::u32string& text, std::size_t limit) {
  const std::vector<std::size_t> starts = Boundaries(text);
  std::u32string out;
  for (std::size_t g = 0; g + 1 < starts.size() && g < limit; ++g) {
    // With the limit of 16, a letter under 20 marks keeps its first 15 marks.
    const std::size_t length = std::min(starts[g + 1] - starts[g], kMaxCodePointsPerCharacter);
    out.append(text, starts[g], length);
  }
  return out;
}

}  // namespace hc::engine
