/*
 * Turns the parser's stream of events into a small tree of fields and a flat list of piece
 * entries. A stack of frames records what each open container is, and the innermost frame decides
 * what a value, an opening or a closing does. A member's name arrives before its value, so it
 * waits in _topKey or _buildKeys until the value is stored. _building and _buildKeys are pushed
 * and popped together with the Field frames and must stay in step with them.
 */
#include "game/carving/level/BlueprintReader.h"

namespace hc::carving {

namespace {
constexpr const char* kPieces = "pieces";
}  // namespace

bool BlueprintReader::key(json::string_t& name) {
  if (_frames.empty()) return false;
  // Names inside the pieces or a skipped container are dropped, since nothing there is stored by
  // name.
  if (_frames.back() == Frame::Top)
    _topKey = std::move(name);
  else if (_frames.back() == Frame::Field)
    _buildKeys.back() = std::move(name);
  return true;
}

void BlueprintReader::StartPieces(bool isArray) {
  // A later "pieces" replaces an earlier one, as it would in a tree.
  _piecesIsArray = isArray;
  _pieceCount = 0;
  _entries.clear();
}

void BlueprintReader::Keep(const Entry& entry) {
  // Counted before the cap is tested: with a cap of 2, five pieces give a count of 5 and two
  // entries.
  ++_pieceCount;
  if (_entries.size() < _keep) _entries.push_back(entry);
}

BlueprintReader::json& BlueprintReader::Put(json value) {
  // This pointer stays good because a parent array can grow, and move its elements, only after the
  // child has been closed and popped.
  json& container = *_building.back();
  if (container.is_array()) {
    container.push_back(std::move(value));
    return container.back();
  }
  json& slot = container[_buildKeys.back()];
  slot = std::move(value);
  return slot;
}

bool BlueprintReader::Scalar(json value, bool isNumber, double number) {
  if (_frames.empty()) return false;  // the file is not an object
  switch (_frames.back()) {
    case Frame::Top:
      if (_topKey == kPieces)
        StartPieces(false);
      else
        _fields[_topKey] = std::move(value);
      return true;
    case Frame::Field:
      Put(std::move(value));
      return true;
    case Frame::Pieces: {
      Entry notAnArray;
      notAnArray.bad = true;
      Keep(notAnArray);
      return true;
    }
    case Frame::Entry:
      // The count is tested before the write, so [1, 2, 0, 7] stores three numbers, turns bad and
      // ends with a count of 4.
      if (isNumber && _entry.count < 3)
        _entry.values[_entry.count] = number;
      else
        _entry.bad = true;
      ++_entry.count;
      return true;
    case Frame::Skipped:
      return true;
  }
  return true;
}

bool BlueprintReader::Open(bool object) {
  if (_frames.empty()) {
    if (!object) return false;
    _frames.push_back(Frame::Top);
    return true;
  }
  switch (_frames.back()) {
    case Frame::Top:
      if (_topKey == kPieces) {
        StartPieces(!object);
        _frames.push_back(object ? Frame::Skipped : Frame::Pieces);
        return true;
      }
      {
        json& slot = _fields[_topKey];
        slot = object ? json::object() : json::array();
        _building.push_back(&slot);
      }
      // Arrays get an unused key too, so that Close() can pop both stacks without asking which
      // kind it closes.
      _buildKeys.emplace_back();
      _frames.push_back(Frame::Field);
      return true;
    case Frame::Field:
      _building.push_back(&Put(object ? json::object() : json::array()));
      _buildKeys.emplace_back();
      _frames.push_back(Frame::Field);
      return true;
    case Frame::Pieces:
      if (object) {
        Entry notAnArray;
        notAnArray.bad = true;
        Keep(notAnArray);
        _frames.push_back(Frame::Skipped);
      } else {
        _entry = Entry{};
        _frames.push_back(Frame::Entry);
      }
      return true;
    case Frame::Entry:
      _entry.bad = true;
      ++_entry.count;
      _frames.push_back(Frame::Skipped);
      return true;
    case Frame::Skipped:
      // Each nested container needs its own frame, or its closing event would end the skipping too
      // early.
      _frames.push_back(Frame::Skipped);
      return true;
  }
  return true;
}

bool BlueprintReader::Close() {
  if (_frames.empty()) return false;
  const Frame closed = _frames.back();
  _frames.pop_back();
  if (closed == Frame::Field) {
    _building.pop_back();
    _buildKeys.pop_back();
  } else if (closed == Frame::Entry) {
    Keep(_entry);
  }
  return true;
}

}  // namespace hc::carving
