#include <gtest/gtest.h>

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

} // namespace

int main(int argc, char** argv) {
    pinSoftwareRenderer();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
