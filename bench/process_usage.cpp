// Runs a program with its output discarded and prints what it cost, to the microsecond:
// "<wall microseconds> <peak KiB> <user seconds> <system seconds>" (bench/startup_bench.sh).
//
//   process_usage PROGRAM [ARGUMENT...]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <string>

extern char** environ;

namespace {

std::string Seconds(const timeval& time)
{
    char text[32];
    const double seconds = static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    const auto end = std::to_chars(text, text + sizeof text, seconds, std::chars_format::fixed, 6).ptr;
    return std::string(text, end);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fputs("usage: process_usage PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[1], &actions, nullptr, argv + 1, environ) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return 1;
    const auto wall = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    const std::string line = std::to_string(wall.count()) + ' ' + std::to_string(usage.ru_maxrss) + ' ' +
                             Seconds(usage.ru_utime) + ' ' + Seconds(usage.ru_stime) + '\n';
    std::fputs(line.c_str(), stdout);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}
