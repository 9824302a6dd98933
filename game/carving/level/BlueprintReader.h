#pragma once
// Reads a baked cookie's file from the JSON parser's events: every member but "pieces" into a
// small tree for the usual field readers, the pieces straight into a list. What a tree of the whole
// file would hold is what this gives, down to the last of duplicate members winning.
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace hc::carving {

class BlueprintReader {
 public:
  using json = nlohmann::json;

  // One element of the pieces list; usable when it is an array of exactly three numbers.
  struct Entry {
    double values[3] = {0.0, 0.0, 0.0};
    int count = 0;  // elements seen
    bool bad = false;
    bool Usable() const { return !bad && count == 3; }
  };

  // Entries past `keep` are counted but not kept: such a file is refused for its size anyway.
  explicit BlueprintReader(std::size_t keep = 100000) : _keep(keep) {}

  const json& Fields() const { return _fields; }
  bool PiecesIsArray() const { return _piecesIsArray; }
  std::size_t PieceCount() const { return _pieceCount; }
  const std::vector<Entry>& Entries() const { return _entries; }

  // nlohmann::json::sax_parse's events; false stops the parse (and refuses the file).
  bool null() { return Scalar(json(nullptr), false, 0.0); }
  bool boolean(bool value) { return Scalar(json(value), false, 0.0); }
  bool number_integer(json::number_integer_t value) {
    return Scalar(json(value), true, static_cast<double>(value));
  }
  bool number_unsigned(json::number_unsigned_t value) {
    return Scalar(json(value), true, static_cast<double>(value));
  }
  bool number_float(json::number_float_t value, const json::string_t&) {
    return Scalar(json(value), true, value);
  }
  bool string(json::string_t& value) { return Scalar(json(std::move(value)), false, 0.0); }
  bool binary(json::binary_t& value) { return Scalar(json::binary(std::move(value)), false, 0.0); }
  bool start_object(std::size_t) { return Open(true); }
  bool start_array(std::size_t) { return Open(false); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(json::string_t& name);
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  // What the innermost open container is.
  enum class Frame { Top, Field, Pieces, Entry, Skipped };

  bool Scalar(json value, bool isNumber, double number);
  bool Open(bool object);
  bool Close();
  void StartPieces(bool isArray);
  void Keep(const Entry& entry);
  // Puts `value` into the innermost container of the field being built; returns where it went.
  json& Put(json value);

  std::size_t _keep;
  json _fields = json::object();
  bool _piecesIsArray = false;
  std::size_t _pieceCount = 0;
  std::vector<Entry> _entries;

  std::vector<Frame> _frames;
  std::string _topKey;
  std::vector<json*> _building;         // open containers of a field, outermost first
  std::vector<std::string> _buildKeys;  // the member each open object of it fills next
  Entry _entry;
};

}  // namespace hc::carving
