/*
 * Switches leak recording off in the constructor and on again in the destructor. Both calls act on
 * the current thread, so a pause must end on the thread that began it.
 */
#include "core/LeakCheckPause.h"

#if defined(__SANITIZE_ADDRESS__)
#define CAVECRAWL_LEAK_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define CAVECRAWL_LEAK_CHECKER 1
#endif
#endif

#ifdef CAVECRAWL_LEAK_CHECKER
#include <sanitizer/lsan_interface.h>

LeakCheckPause::LeakCheckPause() {
    __lsan_disable();
}

LeakCheckPause::~LeakCheckPause() {
    __lsan_enable();
}
#else
LeakCheckPause::LeakCheckPause() = default;

LeakCheckPause::~LeakCheckPause() = default;
#endif
