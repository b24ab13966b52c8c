// Loses a block of memory on purpose: in the sanitizer build the test that runs it passes
// only when LeakSanitizer reports the loss, so a run with leak detection off is noticed.
#include <cstdlib>

namespace {
void* volatile lost = nullptr;
}

int main() {
    lost = std::malloc(77);
    lost = nullptr;
    return 0;
}
