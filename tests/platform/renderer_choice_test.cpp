// The renderer the game picks from the OpenGL renderer's name, VELMORA_RENDERER and a headless run.
#include <gtest/gtest.h>

#include "renderer_choice.h"

namespace {

using platform::RendererKind;

// Checks how the choice between software and accelerated drawing is made from three inputs: an
// override string, a headless flag and the OpenGL renderer's name. A valid override decides first,
// then a headless run means software, and only then does the name count. chooseRenderer gives the
// final answer, while forcedRenderer covers the part that can be settled without the name and
// carries the warning for a bad override. Both are called with plain arguments, so no test here
// sets up a window.
constexpr RendererKind kSoft = RendererKind::Software;
constexpr RendererKind kGpu = RendererKind::Accelerated;

TEST(RendererChoice, FollowsTheOpenGlRenderersName) {
  struct Case {
    const char* glRenderer;
    RendererKind expected;
  };
  // The Radeon row contains "LLVM 15.0.6" and still expects the accelerated kind, so "LLVM" in a
  // name must not be taken as a sign of software drawing. A name of spaces counts like an empty
  // one.
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", kSoft},
      {"softpipe", kSoft},
      {"Mesa X11 swrast", kSoft},
      {"Software Rasterizer", kSoft},
      {"Apple Software Renderer", kSoft},
      {"GDI Generic", kSoft},
      {"Microsoft Basic Render Driver", kSoft},
      {"", kSoft},  // no graphics device to ask
      {"  ", kSoft},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", kGpu},
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", kGpu},
      {"NVIDIA GeForce RTX 3060/PCIe/SSE2", kGpu},
      {"Apple M1", kGpu},
      {"virgl (Intel(R) Iris(R) Xe Graphics)", kGpu},
  };
  for (const Case& c : cases) {
    // A null override and a windowed run leave the name as the only thing that can decide.
    EXPECT_EQ(platform::chooseRenderer(c.glRenderer, nullptr, false), c.expected) << '"' << c.glRenderer << '"';
  }
}

TEST(RendererChoice, TheOverrideForcesEitherAndAnInvalidOneIsIgnoredWithAWarning) {
  struct Case {
    const char* override;
    const char* glRenderer;
    bool headless;
    RendererKind expected;
    bool warned;
  };
  // A bad override falls through to the next rule: "opengl" gives the accelerated kind with the
  // GeForce name and software with llvmpipe, and "soft" ends in software through the headless
  // flag.
  const Case cases[] = {
      {"software", "NVIDIA GeForce RTX 3060/PCIe/SSE2", false, kSoft, false},
      {"accelerated", "llvmpipe (LLVM 15.0.6, 256 bits)", false, kGpu, false},
      {"ACCELERATED", "llvmpipe (LLVM 15.0.6, 256 bits)", false, kGpu, false},
      {"accelerated", "", true, kGpu, false},  // the player's word beats a headless guess
      {"", "llvmpipe (LLVM 15.0.6, 256 bits)", false, kSoft, false},  // set but empty: unset
      {"opengl", "NVIDIA GeForce RTX 3060/PCIe/SSE2", false, kGpu, true},
      {"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", false, kSoft, true},
      {"soft", "", true, kSoft, true},
      {nullptr, "NVIDIA GeForce RTX 3060/PCIe/SSE2", true, kSoft, false},
  };
  for (const Case& c : cases) {
    // A std::string must not be built from a null pointer, so the unset case gets a label of its
    // own.
    SCOPED_TRACE(std::string(c.override ? c.override : "(unset)") + " / " + c.glRenderer);
    EXPECT_EQ(platform::chooseRenderer(c.glRenderer, c.override, c.headless), c.expected);
    const std::string warning = platform::forcedRenderer(c.override, c.headless).warning;
    EXPECT_EQ(!warning.empty(), c.warned) << warning;
    if (c.warned) {
      // Only rows with a non-null override expect a warning, so find never receives null here.
      EXPECT_NE(warning.find(c.override), std::string::npos) << "the warning names the value";
    }
  }
}

TEST(RendererChoice, OnlyAnUnforcedWindowedRunNeedsTheOpenGlName) {
  // An empty kind means that nothing is forced and the name has to be asked for.
  EXPECT_FALSE(platform::forcedRenderer(nullptr, false).kind);
  EXPECT_FALSE(platform::forcedRenderer("bogus", false).kind);
  EXPECT_EQ(platform::forcedRenderer(nullptr, true).kind, kSoft);
  EXPECT_EQ(platform::forcedRenderer("software", false).kind, kSoft);
}

}  // namespace
