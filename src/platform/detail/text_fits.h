// The sizes texts were fitted to their boxes at (platform/detail/text_size.h), by everything the
// fit depends on: the text, its face and weight, its own size, whether it wraps, its box and the
// text scale. A frame that draws the same texts in the same boxes again measures nothing. Held
// by the engine's state; emptied when it grows past kMaxTextFits.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

inline constexpr std::size_t kMaxTextFits = 2048;

struct TextFitView {
  std::string_view text, face;
  int faceIndex = 0, basePixels = 0;
  bool bold = false, wrap = false;
  float boxWidth = 0, boxHeight = 0, scale = 1;
};

class TextFits {
 public:
  std::optional<int> find(const TextFitView& fit) const;
  void keep(const TextFitView& fit, int pixels);
  std::size_t size() const { return fits_.size(); }

 private:
  struct Key {
    std::string text, face;
    TextFitView rest;  // its views point into the two strings above
    explicit Key(const TextFitView& v);
    Key(const Key& other) : Key(other.rest) {}
    Key& operator=(const Key&) = delete;
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(const TextFitView& v) const;
    std::size_t operator()(const Key& k) const { return (*this)(k.rest); }
  };
  struct Equal {
    using is_transparent = void;
    static bool same(const TextFitView& a, const TextFitView& b);
    bool operator()(const Key& a, const Key& b) const { return same(a.rest, b.rest); }
    bool operator()(const TextFitView& a, const Key& b) const { return same(a, b.rest); }
    bool operator()(const Key& a, const TextFitView& b) const { return same(a.rest, b); }
  };
  std::unordered_map<Key, int, Hash, Equal> fits_;
};

}  // namespace platform
