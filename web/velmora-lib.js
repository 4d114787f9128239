// Emscripten's helpers that SDL2's inline scripts call (audio resumed on the first touch or
// click, timers), linked in as Emscripten's own SDL2 port links them.
mergeInto(LibraryManager.library, {
  velmora_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  velmora_sdl_helpers: function () {},
});
