// Shared by the fuzz targets: one context and a scratch folder for the whole run, a silent log,
// and the input as text.
#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/context.h"
#include "platform/core/files.h"
#include "platform/core/log.h"

namespace fuzz {

// Made on first use and removed when the process exits.
inline const std::string& scratchFolder() {
  static const std::string path = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) abort();
    return pattern;
  }();
  static const bool cleanup = [] {
    return atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(scratchFolder(), ec);
    }) == 0;
  }();
  (void)cleanup;
  return path;
}

// The fuzzing process is one context (platform/core/context.h): a harness's when the target made
// one, else one made here, never ended (libFuzzer leaves by exit, and what the context keeps stays
// reachable).
inline void keepOneContext() {
  static const platform::Context* const context = platform::Context::unlessOneIsCurrent().release();
  (void)context;
}

// Millions of inputs would otherwise flood standard error with the readers' fault lines. Called
// first by every target that sets anything up.
inline void silenceLog() {
  keepOneContext();
  platform::setLogSink([](std::string_view) {});
}

inline std::string_view textOf(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The whole file as the readers under test may leave it, whatever its size; no value when it is
// missing.
inline std::optional<std::string> contentOf(const std::string& path) {
  platform::FileBytes read = platform::readFileBytes(path, std::numeric_limits<std::size_t>::max() - 1);
  return read ? std::optional(std::move(read.bytes)) : std::nullopt;
}

// The first byte picks a variant (an order, a mode); the rest is the text.
struct Split {
  uint8_t choice = 0;
  std::string text;
};
inline Split splitChoice(const uint8_t* data, size_t size) {
  if (size == 0) return {};
  return {data[0], std::string(textOf(data + 1, size - 1))};
}

}  // namespace fuzz
