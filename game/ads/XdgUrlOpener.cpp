/*
 * Starts xdg-open on the address and reports whether the process started, not whether a page
 * appeared. In an Emscripten build it only logs and returns false.
 */
#include "game/ads/XdgUrlOpener.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

#include "engine/core/Log.h"

#ifndef __EMSCRIPTEN__
#include <spawn.h>
#include <sys/wait.h>
#endif

extern char** environ;

namespace hc::ads {

bool XdgUrlOpener::Open(const std::string& url) {
#ifdef __EMSCRIPTEN__
  engine::Log::Warning("Privacy policy: the browser build opens no other page (" + url + ")");
  return false;
#else
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself instead of setting errno.
  const int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    engine::Log::Error(std::string("Privacy policy: xdg-open could not be started: ") + std::strerror(error));
    return false;
  }
  // Reaped off the main thread: xdg-open may wait for the browser to come up.
  std::thread([pid] {
    int status = 0;
    // Without the wait, the finished child would stay a zombie while the game runs.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
#endif
}

}  // namespace hc::ads
