// cadre-print as a process (four pages into /dev/null) against the start-up
// of Ghostscript itself.
#include <spawn.h>
#include <sys/wait.h>

#include <vector>

#include "BenchSupport.h"

extern char** environ;

namespace {

bool Run(std::vector<const char*> argv) {
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 1 /* O_WRONLY */, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 1, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, const_cast<char* const*>(argv.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void PrintProcess(benchmark::State& state) {
    bool ok = true;
    bench::Pair(
        state, "cadre_print",
        [&] { ok &= Run({CADRE_PRINT_EXE, "--out", "/dev/null", "--pages", "4"}); }, "gs",
        [&] { ok &= Run({"gs", "-q", "-dNODISPLAY", "-c", "quit"}); });
    if (!ok) state.SkipWithError("a process failed");
}
BENCHMARK(PrintProcess)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
