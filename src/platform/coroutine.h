// The coroutine types the routines use, from <coroutine> where the standard library has it and
// from <experimental/coroutine> where it has only that (the libc++ of the browser build).
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace platform::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace platform::coro
#else
#include <experimental/coroutine>
namespace platform::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace platform::coro
#endif
