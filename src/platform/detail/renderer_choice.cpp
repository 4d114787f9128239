/*
 * An override or a headless run settles the choice first; the OpenGL renderer's name is looked at
 * only when neither did.
 */
#include "renderer_choice.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {
namespace {

std::string lowered(std::string_view s) {
  std::string out(s);
  // Taken as unsigned char because tolower is undefined for the negative values a plain char can
  // hold.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

}  // namespace

RendererChoice forcedRenderer(const char* override, bool headless) {
  RendererChoice choice;
  if (override && *override) {
    const std::string value = lowered(override);
    if (value == "software") choice.kind = RendererKind::Software;
    else if (value == "accelerated") choice.kind = RendererKind::Accelerated;
    else choice.warning = "VELMORA_RENDERER=" + std::string(override) + " ignored (software or accelerated)";
  }
  // An ignored override leaves kind empty, so a headless run still gets Software and keeps the
  // warning.
  if (!choice.kind && headless) choice.kind = RendererKind::Software;
  return choice;
}

bool softwareRasteriser(std::string_view glRenderer) {
  // Mesa's llvmpipe, softpipe and swrast ("Software Rasterizer"), Windows' and Apple's fallbacks.
  static constexpr std::array<std::string_view, 7> kSoftware{
      "llvmpipe", "softpipe", "swrast", "software rasterizer", "software renderer", "gdi generic",
      "basic render driver"};
  const std::string name = lowered(glRenderer);
  if (name.find_first_not_of(" \t") == std::string::npos) return true;
  // Matched anywhere in the name, since drivers add details: "llvmpipe (LLVM 15.0, 256 bits)"
  // contains "llvmpipe".
  return std::any_of(kSoftware.begin(), kSoftware.end(),
                     [&](std::string_view s) { return name.find(s) != std::string::npos; });
}

RendererKind chooseRenderer(std::string_view glRenderer, const char* override, bool headless) {
  // Only the kind is used here: the warning about an ignored override is dropped, so logging it
  // takes a forcedRenderer call.
  if (auto forced = forcedRenderer(override, headless).kind) return *forced;
  return softwareRasteriser(glRenderer) ? RendererKind::Software : RendererKind::Accelerated;
}

}  // namespace platform
