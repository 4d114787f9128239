// Which SDL renderer the game draws with: the software one where OpenGL itself would only be a
// software rasteriser (it costs twice the CPU and about 90 MB more than drawing in software), the
// accelerated one on a real GPU, or whichever VELMORA_RENDERER names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class RendererKind { Software, Accelerated };

struct RendererChoice {
  std::optional<RendererKind> kind;  // none: decided by the OpenGL renderer's name
  std::string warning;               // an override that was ignored, to log
};

// Decided without OpenGL: by `override` (VELMORA_RENDERER, nullptr when unset), or software when
// the game runs headless (dummy or offscreen video).
RendererChoice forcedRenderer(const char* override, bool headless);

// Whether an OpenGL renderer's name (GL_RENDERER) is a software rasteriser; "" (no graphics
// device to ask) counts as one.
bool softwareRasteriser(std::string_view glRenderer);

// The whole choice: the forced one, else by the OpenGL renderer's name.
RendererKind chooseRenderer(std::string_view glRenderer, const char* override, bool headless);

}  // namespace platform
