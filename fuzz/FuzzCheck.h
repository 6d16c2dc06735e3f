#pragma once
#include <cstdio>
#include <cstdlib>

// A property of a reader that failed: libFuzzer (and the replay driver) report an abort as a
// crash, with the input that caused it.
#define FUZZ_CHECK(condition)                                                            \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (0)
