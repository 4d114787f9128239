// The test programs' main: every test runs in a context of its own (platform/core/context.h), so
// nothing one test sets or keeps reaches the next, whether the tests run one per process under
// CTest or all in one. The first context is made before any test (a death test's child process,
// which hears of no test starting, works in it); each test's end ends its context and makes the
// next one.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/context.h"
#include "support/test_context.h"

namespace {

std::unique_ptr<platform::Context> context;

class ContextPerTest : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    test_context::end();
    test_context::start();
  }
};

}  // namespace

void test_context::end() { context.reset(); }

void test_context::start() {
  if (!context) context = std::make_unique<platform::Context>();
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  test_context::start();
  ::testing::UnitTest::GetInstance()->listeners().Append(new ContextPerTest);
  const int status = RUN_ALL_TESTS();
  test_context::end();
  return status;
}
