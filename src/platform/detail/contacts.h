// The contact pass: which contact circles overlap this frame, compared with the last frame.
#pragma once

#include <utility>

namespace platform {

class ContactCircle;

// Two circles that overlap, the lower address first (the running engine keeps last frame's).
using ContactPair = std::pair<ContactCircle*, ContactCircle*>;

// Calls onContactBegin/End on both objects' behaviours for overlaps that started or ended.
void runContactPass();
// A circle being deleted leaves the pass without an end event (nothing to do with the engine
// stopped).
void forgetContacts(const ContactCircle& circle);

}  // namespace platform
