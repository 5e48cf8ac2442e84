#pragma once

#include <cstdlib>

// A property of the code under test that must hold: the fuzzer reports the input that breaks it.
inline void require(bool condition)
{
    if (!condition)
        std::abort();
}
