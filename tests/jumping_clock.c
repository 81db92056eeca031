// Preloaded into a test program (tests/run_with_jumping_clock.sh): every
// reading of a CPU-time clock comes 20 ms after the one before it, as on a
// machine whose host steals time from each thread, so a test whose outcome
// hangs on the CPU time its code is given fails at once instead of once in
// a while. With JUMPING_CLOCK_WALL=1 the wall clocks (monotonic, real-time,
// boot time) jump the same way, to find what hangs on the wall time.
// Other clocks, and gettimeofday and time, pass through unchanged, and so do
// all readings in the programs named in JUMPING_CLOCK_EXCEPT (colon-separated:
// the test driver, whose own time-outs would otherwise run out early).
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

static const int64_t kJumpNs = 20 * 1000 * 1000;

typedef int (*ClockGettime)(clockid_t, struct timespec*);

// Each kind of clock has its own count of jumps: one reading more, 20 ms more.
static int64_t g_cpuJumps;
static int64_t g_wallJumps;

static int Real(clockid_t id, struct timespec* ts)
{
    static ClockGettime real;
    ClockGettime f = __atomic_load_n(&real, __ATOMIC_ACQUIRE);
    if (!f) {
        f = (ClockGettime)dlsym(RTLD_NEXT, "clock_gettime");
        if (!f)
            return (int)syscall(SYS_clock_gettime, id, ts);
        __atomic_store_n(&real, f, __ATOMIC_RELEASE);
    }
    return f(id, ts);
}

// The per-process and per-thread clocks of clock_getcpuclockid and
// pthread_getcpuclockid are negative; the low bits 3 mark a clock of a file
// descriptor (a device's clock), not CPU time.
static int IsCpuClock(clockid_t id)
{
    return id == CLOCK_PROCESS_CPUTIME_ID || id == CLOCK_THREAD_CPUTIME_ID || (id < 0 && (id & 7) != 3);
}

static int IsWallClock(clockid_t id)
{
    switch (id) {
    case CLOCK_REALTIME:
    case CLOCK_MONOTONIC:
    case CLOCK_MONOTONIC_RAW:
    case CLOCK_REALTIME_COARSE:
    case CLOCK_MONOTONIC_COARSE:
    case CLOCK_BOOTTIME:
        return 1;
    default:
        return 0;
    }
}

static int Excepted(void)
{
    static int excepted = -1;
    if (excepted < 0) {
        const char* list = getenv("JUMPING_CLOCK_EXCEPT");
        const size_t length = strlen(program_invocation_short_name);
        excepted = 0;
        for (const char* p = list; p && *p; p = strchr(p, ':') ? strchr(p, ':') + 1 : NULL)
            if (strncmp(p, program_invocation_short_name, length) == 0 && (p[length] == ':' || p[length] == 0))
                excepted = 1;
    }
    return excepted;
}

static int WallJumps(void)
{
    static int on = -1;
    if (on < 0) {
        const char* value = getenv("JUMPING_CLOCK_WALL");
        on = value && value[0] == '1';
    }
    return on;
}

static void Add(struct timespec* ts, int64_t ns)
{
    const int64_t total = (int64_t)ts->tv_nsec + ns % 1000000000;
    ts->tv_sec += (time_t)(ns / 1000000000 + total / 1000000000);
    ts->tv_nsec = (long)(total % 1000000000);
}

int clock_gettime(clockid_t id, struct timespec* ts)
{
    const int rc = Real(id, ts);
    if (rc != 0 || Excepted())
        return rc;
    int64_t* jumps = IsCpuClock(id) ? &g_cpuJumps : IsWallClock(id) && WallJumps() ? &g_wallJumps : NULL;
    if (jumps)
        Add(ts, kJumpNs * __atomic_add_fetch(jumps, 1, __ATOMIC_RELAXED));
    return rc;
}

// glibc reads the process's clock here without going through clock_gettime.
clock_t clock(void)
{
    struct timespec ts;
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts) != 0)
        return (clock_t)-1;
    return (clock_t)(ts.tv_sec * CLOCKS_PER_SEC + ts.tv_nsec / (1000000000 / CLOCKS_PER_SEC));
}
