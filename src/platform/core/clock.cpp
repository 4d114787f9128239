/*
 * Keeps no time of its own: each call looks up the current context's parts, so the readings change
 * with the context.
 */
#include "platform/core/clock.h"

#include "platform/core/context_parts.h"

namespace platform {

float gameTime() {
  const ContextParts* parts = currentContextParts();
  return parts ? parts->gameTime : 0.0f;
}

double realTime() {
  const ContextParts* parts = currentContextParts();
  return parts ? parts->realTime : 0.0;
}

std::uint64_t frameCount() {
  const ContextParts* parts = currentContextParts();
  return parts ? parts->frames : 0;
}

void setFrameTimes(float game, double real, std::uint64_t frame) {
  ContextParts& parts = requiredContextParts("setFrameTimes");
  // The lookup comes first, so without a context the program aborts before anything is stored.
  parts.gameTime = game;
  parts.realTime = real;
  parts.frames = frame;
}

}  // namespace platform
