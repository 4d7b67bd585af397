#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>

// The leak checker reads its options before main. Mesa, X11 and LLVM keep
// allocations until exit that are not ours; an environment variable still
// overrides these defaults.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" CAVECRAWL_SOURCE_DIR "/tests/support/lsan.supp:print_suppressions=0";
}

// Undefined behaviour is reported with where it happened.
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

namespace {

// The leak checker's tracer stops every thread of the process at exit and
// crashes on some of Mesa's: LP_NUM_THREADS=0 makes the software renderer
// draw on the calling thread, and MESA_SHADER_CACHE_DISABLE spares the thread
// that writes compiled shaders to disk, so that a test process has one
// thread. Set before the first graphics context, and inherited by the games
// and tools the tests start; a value already in the environment stays.
void keepMesaOnOneThread() {
    const int keepExisting = 0;
    ::setenv("LP_NUM_THREADS", "0", keepExisting);
    ::setenv("MESA_SHADER_CACHE_DISABLE", "true", keepExisting);
    ::setenv("LSAN_OPTIONS", __lsan_default_options(), keepExisting);
}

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

} // namespace

int main(int argc, char** argv) {
    keepMesaOnOneThread();
    pinSoftwareRenderer();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
