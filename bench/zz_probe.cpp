/*
 * Opens level 1 of order 5 in a harness window, advances it by 1 and prints what drawing the scene
 * costs. The texture cache gives the totals, a tally of pixel formats and the largest textures;
 * the recorded draw commands give the area filled, blended and copied, in windows. Width and
 * height come from the first two arguments; a third and a fourth act by their presence alone.
 */
#include <cstdio>
#include <algorithm>
#include <vector>
#include <map>
#include <string>
#include "platform/harness.h"
#include "scenes/scenes.h"
#include "play_scene.h"
// Lets main read damage.shown_ directly; undone right after this one header, so the headers below
// keep their own access rules.
#define private public
#include "engine_state.h"
#undef private
#include "texture_cache.h"
#include "renderer.h"
int main(int argc, char** argv) {
  platform::HarnessOptions o; o.width = argc > 1 ? atoi(argv[1]) : 3072; o.height = argc > 2 ? atoi(argv[2]) : 1728;
  platform::Harness h(o);
  scenes::registerAllScenes();
  play_scene::openPlayLevel(h, 5, 1, argc > 3 ? false : true);
  h.advance(1);
  auto f = platform::textureCacheFigures();
  // The megabytes assume 4 bytes a pixel whatever the texture's format: 1048576 pixels print as
  // 4.0 MB.
  std::printf("textures %zu pixels %lld (%.1f MB) largest %d fonts %zu\n", f.textures, (long long)f.pixels, f.pixels*4/1048576.0, f.largestSide, f.fonts);
  std::vector<std::pair<long long, std::string>> big;
  for (auto& [k, e] : platform::engineState().textures.textures) big.push_back({(long long)e.tex.width*e.tex.height, k.source.substr(0,60) + " " + std::to_string(e.tex.width) + "x" + std::to_string(e.tex.height)});
  std::sort(big.rbegin(), big.rend());
  std::map<std::string,int> fm;
  for (auto& [k, e] : platform::engineState().textures.textures) { Uint32 f=0; SDL_QueryTexture(e.tex.texture,&f,nullptr,nullptr,nullptr); fm[SDL_GetPixelFormatName(f)]++; }
  for (auto& [n,c] : fm) std::printf("format %s: %d\n", n.c_str(), c);
  {
    std::int64_t blendArea = 0, copyArea = 0, fillArea = 0, modArea = 0, stretchArea = 0;
    for (const auto& c : platform::engineState().damage.shown_) {
      SDL_Rect r = platform::reachOf(c); SDL_Rect win{0,0,o.width,o.height}; SDL_Rect in{};
      // Only the part inside the window counts; a command wholly outside adds no area, yet is
      // still in the printed number of commands.
      if (!SDL_IntersectRect(&r,&win,&in)) continue;
      std::int64_t a = (std::int64_t)in.w*in.h;
      bool mod = c.texture && (c.color.r!=255||c.color.g!=255||c.color.b!=255||c.color.a!=255);
      // Each command falls in one of fill, blend or copy, while the modulated and stretched areas
      // count the same pixels again.
      if (!c.texture) fillArea += a; else if (c.blend) blendArea += a; else copyArea += a;
      if (mod) modArea += a;
      if (platform::stretches(c)) stretchArea += a;
      if (argc > 4 && a > 20000) { int tw=0,th=0; if (c.texture) SDL_QueryTexture(c.texture,nullptr,nullptr,&tw,&th);
        std::printf("cmd %s blend %d tint %02x%02x%02x%02x dst %.1f,%.1f %.1fx%.1f src %dx%d tex %dx%d ex %d clip %d area %lld\n", c.texture?"copy":"fill", c.blend, c.color.r,c.color.g,c.color.b,c.color.a, c.dst.x,c.dst.y,c.dst.w,c.dst.h, c.src.w,c.src.h,tw,th,c.copyEx,c.clipped,(long long)a); }
    }
    // Overlaps add up, so two copies over the whole window read 2.00.
    std::printf("commands %zu: fill %.2f blend %.2f copy %.2f modulated %.2f stretched %.2f windows\n", platform::engineState().damage.shown_.size(), fillArea/(double)(o.width*o.height), blendArea/(double)(o.width*o.height), copyArea/(double)(o.width*o.height), modArea/(double)(o.width*o.height), stretchArea/(double)(o.width*o.height));
  }
  std::printf("window %s\n", SDL_GetPixelFormatName(SDL_GetWindowSurface(platform::engineState().window)->format->format));
  for (size_t i = 0; i < std::min<size_t>(25, big.size()); ++i) std::printf("%8lld %s\n", big[i].first, big[i].second.c_str());
  
}
