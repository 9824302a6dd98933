#pragma once
// The persistent data directory and safe file access. Every write is atomic: a temporary file in
// the same folder is written, flushed to disk and renamed over the old one, and the folder is
// flushed too, so a crash leaves either the old file or the new one, never half of either.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hc::engine {

class FileSystem {
 public:
  // Far above anything the game reads; a file beyond it is not one of ours.
  static constexpr std::size_t kDefaultMaxReadBytes = std::size_t{64} << 20;

  // $XDG_DATA_HOME/honeycomb, else ~/.local/share/honeycomb, unless set (by --data-dir).
  static std::filesystem::path DataDir();
  static void SetDataDir(const std::filesystem::path& dir);
  // Authored data: HONEYCOMB_CONTENT_DIR if set, else the folder the build was configured with.
  static std::filesystem::path ContentDir();
  static void SetContentDir(const std::filesystem::path& dir);

  // The whole file, or nothing. Only regular files of at most `maxBytes` are read: a device, a pipe
  // or a folder under the name is refused before anything is read, so it can neither block nor
  // fill the memory. A missing file is not logged (callers decide what absence means); every other
  // refusal is, in one line naming the file and the reason.
  static std::optional<std::string> ReadFile(const std::filesystem::path& path,
                                             std::size_t maxBytes = kDefaultMaxReadBytes);
  // Waits for the background writes queued before it, so the last write asked for is the one
  // that stays.
  static bool WriteFileAtomic(const std::filesystem::path& path, std::string_view data);
  // The same atomic write, done by one background writer so its fsyncs cost the caller nothing.
  // Writes land in the order asked for; a queued write of a file that a newer one replaces before
  // it started is skipped. A failure counts for AnyWriteFailed at once; it is logged, and `done`
  // is told how the write went, on this thread at the next call of WriteFileAtomic*,
  // WaitForWrites or ReportBackgroundWrites. Reading, moving or removing a file waits for its
  // queued write first.
  static void WriteFileAtomicInBackground(const std::filesystem::path& path, std::string data,
                                          std::function<void(bool landed)> done = nullptr);
  // Blocks until every background write has landed or failed, then reports them: the quit path
  // and anything that must know a save is on disk call it.
  static void WaitForWrites();
  static void ReportBackgroundWrites();
  static bool Exists(const std::filesystem::path& path);
  static bool Remove(const std::filesystem::path& path);
  static bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);

  // A name beside `path` that no file has yet, "<path>.<tag>-<local time>" (then "-2", "-3", ...),
  // for keeping a damaged file where no later save will touch it.
  static std::filesystem::path FreeSideName(const std::filesystem::path& path, const std::string& tag);

  // Whether any WriteFileAtomic of this process has failed: a run that could not save must not end
  // as if it had.
  static bool AnyWriteFailed();
  static void ClearWriteFailed();

  // Whether a file can be created in `dir` (made if missing); `why` says what went wrong.
  static bool CanWriteIn(const std::filesystem::path& dir, std::string& why);
  // Deletes the temporaries of writes that never finished (a kill or a power cut mid-save) from
  // `dir`: ours, or those of a process that is gone. Returns how many went.
  static int RemoveStaleTemporaries(const std::filesystem::path& dir);

  // Called on the game's thread after every atomic write that reached its file (a background one
  // when it is reported), with the file's path: the browser build copies its in-memory folder to
  // the page's lasting storage there.
  static void SetAfterWriteHook(std::function<void(const std::filesystem::path&)> hook);

  // Test hook: called after the temporary file is written and before the rename, on the thread
  // doing the write; returning false aborts the write as a crash at that point would.
  static void SetBeforeRenameHookForTests(std::function<bool()> hook);
};

}  // namespace hc::engine
