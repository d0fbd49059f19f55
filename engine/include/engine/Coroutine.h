#pragma once
// One spelling of the coroutine support library for both of our compilers:
// g++ has <coroutine>, the browser compiler's library only the experimental one.
#if __has_include(<coroutine>)
#include <coroutine>
namespace eng { namespace co = std; }
#else
#include <experimental/coroutine>
namespace eng { namespace co = std::experimental; }
#endif
