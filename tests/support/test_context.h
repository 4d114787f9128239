// Every test runs in a context of its own (test_main.cpp). A test of the contexts themselves may
// end it early, to work with none current, and start the next one; the test's end starts a fresh
// one in any case.
#pragma once

namespace test_context {

void end();
void start();

}  // namespace test_context
