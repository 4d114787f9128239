#include "platform/core/clock.h"

#include "platform/core/session_parts.h"

namespace platform {

float gameTime() {
  const SessionParts* parts = currentSessionParts();
  return parts ? parts->gameTime : 0.0f;
}

double realTime() {
  const SessionParts* parts = currentSessionParts();
  return parts ? parts->realTime : 0.0;
}

std::uint64_t frameCount() {
  const SessionParts* parts = currentSessionParts();
  return parts ? parts->frames : 0;
}

void setFrameTimes(float game, double real, std::uint64_t frame) {
  SessionParts& parts = requiredSessionParts("setFrameTimes");
  parts.gameTime = game;
  parts.realTime = real;
  parts.frames = frame;
}

}  // namespace platform
