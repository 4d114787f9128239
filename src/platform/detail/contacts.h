// The contact pass: which contact circles overlap this frame, compared with the last frame.
#pragma once

namespace platform {

class ContactCircle;

// Calls onContactBegin/End on both objects' behaviours for overlaps that started or ended.
void runContactPass();
// A circle being deleted leaves the pass without an end event.
void forgetContacts(const ContactCircle& circle);
void clearContacts();

}  // namespace platform
