#pragma once
// std::bit_cast for both of our compilers: the browser compiler's library
// lacks it.
#include <cstring>
#include <type_traits>

namespace eng {

template <class To, class From>
To bitCast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

}  // namespace eng
