// The test programs' main: every test runs in a session of its own (platform/core/session.h), so
// nothing one test sets or keeps reaches the next, whether the tests run one per process under
// CTest or all in one. The first session is made before any test (a death test's child process,
// which hears of no test starting, works in it); each test's end ends its session and makes the
// next one.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/session.h"
#include "support/test_session.h"

namespace {

std::unique_ptr<platform::Session> session;

class SessionPerTest : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    test_session::end();
    test_session::start();
  }
};

}  // namespace

void test_session::end() { session.reset(); }

void test_session::start() {
  if (!session) session = std::make_unique<platform::Session>();
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  test_session::start();
  ::testing::UnitTest::GetInstance()->listeners().Append(new SessionPerTest);
  const int status = RUN_ALL_TESTS();
  test_session::end();
  return status;
}
