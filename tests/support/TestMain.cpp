#include <gtest/gtest.h>

#include <cstdlib>

#include <dlfcn.h>

namespace {

// Mesa unloads its software renderer when the last GL context goes. Leaks it
// made could then no longer be told apart from ours (their code is gone), so
// the leak checker could not suppress them by name. Keep it loaded for good.
void pinSoftwareRenderer() {
    const char* const paths[] = {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                                 "/usr/lib/aarch64-linux-gnu/dri/swrast_dri.so"};
    for (const char* path : paths) {
        if (dlopen(path, RTLD_LAZY | RTLD_NODELETE) != nullptr) {
            return;
        }
    }
}

// Mesa's shader cache writes on a thread of its own, which ends only while
// the process exits. The leak checker, stopping the threads at exit, has
// crashed on it as it went (signal 11 in the tracer, after a passing test).
// Without the cache no such thread starts, here or in the games the tests run.
void disableShaderCacheThread() {
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
}

} // namespace

int main(int argc, char** argv) {
    disableShaderCacheThread();
    pinSoftwareRenderer();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
