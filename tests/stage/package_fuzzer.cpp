/*
 * Feeds raw bytes to exercise(), where a PackageError is a normal outcome.
 */
#include "tests/stage/exercise.hpp"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) try {
    latchwick::exercise({data, size});
    return 0;
} catch (const latchwick::PackageError&) {
    return 0;
}
