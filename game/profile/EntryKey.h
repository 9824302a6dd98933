#pragma once
// Marks the field that says which entry of a list a record is (an upgrade's type): an entry whose
// key is no known value is dropped rather than turned into some other entry.
namespace hc::profile {

struct EntryKey {};

}  // namespace hc::profile
