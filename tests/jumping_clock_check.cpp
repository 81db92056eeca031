// Under the jumping clock (tests/jumping_clock.c) every CPU clock a test may
// read, by whichever call, comes 20 ms or more after its reading before; the
// wall clocks too with JUMPING_CLOCK_WALL=1. Exits 1, naming the clock, if
// one does not: the preloaded library would not be reaching the tests.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <pthread.h>

namespace {

constexpr long long kJumpNs = 20000000;

long long Read(clockid_t id)
{
    timespec t{};
    clock_gettime(id, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

bool Jumps(const char* name, long long first, long long second)
{
    if (second - first >= kJumpNs)
        return true;
    std::fprintf(stderr, "%s: %lld ns between two readings\n", name, second - first);
    return false;
}

} // namespace

int main()
{
    clockid_t thread = 0;
    clockid_t process = 0;
    if (pthread_getcpuclockid(pthread_self(), &thread) != 0 || clock_getcpuclockid(0, &process) != 0)
        return 1;
    bool ok = true;
    const struct {
        const char* name;
        clockid_t id;
    } cpuClocks[] = {{"CLOCK_THREAD_CPUTIME_ID", CLOCK_THREAD_CPUTIME_ID},
                     {"CLOCK_PROCESS_CPUTIME_ID", CLOCK_PROCESS_CPUTIME_ID},
                     {"pthread_getcpuclockid", thread},
                     {"clock_getcpuclockid", process}};
    for (const auto& c : cpuClocks) {
        const long long first = Read(c.id);
        ok = Jumps(c.name, first, Read(c.id)) && ok;
    }
    const std::clock_t ticks = std::clock();
    ok = Jumps("clock()", 0, (std::clock() - ticks) * (1000000000LL / CLOCKS_PER_SEC)) && ok;
    const char* wall = std::getenv("JUMPING_CLOCK_WALL");
    if (wall && wall[0] == '1') {
        const auto first = std::chrono::steady_clock::now();
        const auto second = std::chrono::steady_clock::now();
        ok = Jumps("steady_clock", 0, std::chrono::nanoseconds(second - first).count()) && ok;
        const long long real = Read(CLOCK_REALTIME);
        ok = Jumps("CLOCK_REALTIME", real, Read(CLOCK_REALTIME)) && ok;
    }
    return ok ? 0 : 1;
}
