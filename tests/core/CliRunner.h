#pragma once
// Runs the built quillaby-cli through the shell and collects what it prints.
#include <cstdio>
#include <string>
#include <sys/wait.h>

struct TCliRun {
    std::string out;  // standard output
    int status = -1;  // exit status
};

// `arguments` go to the shell as written; `environment` (e.g. "XDG_CONFIG_HOME=/tmp/x")
// is put before the program. Standard error is dropped.
inline TCliRun RunCli(const std::string& arguments, const std::string& environment = "")
{
    TCliRun run;
    const std::string command =
        (environment.empty() ? "" : "env " + environment + " ") + QUILLABY_BIN_DIR "/quillaby-cli " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
