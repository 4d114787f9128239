/*
 * Keeps one pointer to the current context's parts, through which the rest of the core reaches its
 * state, either by a lookup that may give null or by one that aborts.
 */
#include "platform/core/context.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/context_parts.h"

namespace platform {
namespace {

// The parts of the context now current: set by a context's constructor, cleared by its destructor.
ContextParts* current = nullptr;

[[noreturn]] void fault(const std::string& what) {
  std::fprintf(stderr, "platform: %s\n", what.c_str());
  std::abort();
}

}  // namespace

ContextParts* currentContextParts() { return current; }

ContextParts& requiredContextParts(const char* caller) {
  if (!current) fault(std::string(caller) + " needs a context (platform/core/context.h), and none is current");
  return *current;
}

Context::Context() : parts_(std::make_unique<ContextParts>()) {
  if (current) fault("a context was made while another is current");
  current = parts_.get();
}

Context::~Context() {
  // The pointer stays set through both steps, so objects being destroyed can still reach the
  // context's parts; the run's go before the context's own.
  endRun();
  destroyNewestFirst(parts_->contextObjects);
  current = nullptr;
}

std::unique_ptr<Context> Context::unlessOneIsCurrent() {
  return current ? nullptr : std::make_unique<Context>();
}

bool Context::oneIsCurrent() { return current != nullptr; }

}  // namespace platform
