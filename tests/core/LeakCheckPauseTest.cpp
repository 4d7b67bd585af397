#include "core/LeakCheckPause.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#define LEAK_CHECKER_PRESENT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LEAK_CHECKER_PRESENT 1
#endif
#endif

#ifdef LEAK_CHECKER_PRESENT
#include <sanitizer/lsan_interface.h>
#endif

namespace {

#ifdef LEAK_CHECKER_PRESENT

// A block counts as leaked while its address is kept only in this form, which
// the leak checker does not take for a pointer; freed once the check ran.
const std::uintptr_t hidingMask = 0x5a5a5a5a5a5a5a5a;

enum class Pause {
    None,
    WhileAllocating,
    EndedBefore,
    // On the thread that started the block's thread, for the whole of it.
    OnAnotherThread,
};

// A block allocated and dropped on a thread of its own, so that no copy of
// its address stays behind in a register or on a live stack.
std::uintptr_t dropBlock(Pause pause) {
    std::uintptr_t hidden = 0;
    std::optional<LeakCheckPause> outer;
    if (pause == Pause::OnAnotherThread) {
        outer.emplace();
    }
    std::thread([&hidden, pause] {
        if (pause == Pause::EndedBefore) {
            const LeakCheckPause ended;
        }
        std::optional<LeakCheckPause> inner;
        if (pause == Pause::WhileAllocating) {
            inner.emplace();
        }
        hidden = reinterpret_cast<std::uintptr_t>(std::malloc(64)) ^ hidingMask;
    }).join();
    return hidden;
}

struct DroppedBlock {
    const char* name;
    Pause pause;
    bool reported;
};

class LeakCheckPauseTest : public ::testing::TestWithParam<DroppedBlock> {};

TEST_P(LeakCheckPauseTest, HidesOnlyWhatItsOwnThreadAllocatesWhileItLives) {
    const std::uintptr_t hidden = dropBlock(GetParam().pause);
    const bool reported = __lsan_do_recoverable_leak_check() != 0;
    std::free(reinterpret_cast<void*>(hidden ^ hidingMask));
    EXPECT_EQ(reported, GetParam().reported);
}

INSTANTIATE_TEST_SUITE_P(
    LeakCheckPause, LeakCheckPauseTest,
    ::testing::Values(DroppedBlock{"WithoutAPause", Pause::None, true},
                      DroppedBlock{"WhileAPauseLives", Pause::WhileAllocating, false},
                      DroppedBlock{"AfterThePauseEnded", Pause::EndedBefore, true},
                      DroppedBlock{"OnAnotherThreadThanThePause", Pause::OnAnotherThread, true}),
    [](const ::testing::TestParamInfo<DroppedBlock>& info) { return info.param.name; });

#endif

} // namespace
