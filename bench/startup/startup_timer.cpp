/*
 * Starts each program with the probe preloaded and a temporary file named in its environment, then
 * subtracts its own clock reading from the one the probe left in that file. Each command is parsed
 * anew for every start, given its own environment, spawned and waited for. The main loop collects
 * the times per program in a vector parallel to the program list, and the medians are worked out
 * only after the last run.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

// Times process start to first paint for several programs, runs interleaved so that
// drift in the machine's load hits all alike, and prints medians and each one's ratio
// to the last, the baseline.
//   bench_startup PROBE.so RUNS PROGRAM... BASELINE_PROGRAM
// A PROGRAM may start with NAME=VALUE words, as in a shell, which it is run with.
namespace {

// Must stay on the clock the probe reads: CLOCK_MONOTONIC is shared by all processes of the
// machine, so a start taken here and a paint taken in the child can be subtracted.
long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// "NAME=VALUE ... PATH": the path and the variables it is run with.
struct Program {
    std::string path;
    std::vector<std::string> variables;
};

// Splits at single spaces, without quoting. "A=1 B=2 /bin/x" gives the variables A=1 and B=2 and
// the path /bin/x. Several spaces in a row give empty words, which are skipped.
Program parseProgram(const std::string& text) {
    Program program;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t space = text.find(' ', at);
        const std::string word = text.substr(at, space == std::string::npos ? space : space - at);
        at = space == std::string::npos ? text.size() : space + 1;
        if (word.empty())
            continue;
        // A word counts as a variable only before the path and with a name in front of the '='.
        const std::size_t equals = word.find('=');
        if (equals != std::string::npos && equals > 0 && program.path.empty())
            program.variables.push_back(word);
        else
            program.path = word;
    }
    return program;
}

// Copies our own environment except for the entries replaced here, then adds the program's
// variables, the preload list and the probe's output file.
std::vector<std::string> environmentWith(const std::string& probe, const std::string& file,
                                         const std::vector<std::string>& variables) {
    std::vector<std::string> result;
    std::string preload = std::string("LD_PRELOAD=").append(probe);
    // Compares up to and including the '=', so a variable "PATH=/x" replaces the inherited PATH
    // but leaves PATHEXT alone.
    const auto overridden = [&](const std::string& entry) {
        for (const std::string& variable : variables)
            if (entry.compare(0, variable.find('=') + 1, variable, 0, variable.find('=') + 1) == 0)
                return true;
        return false;
    };
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        // An inherited preload is kept behind the probe: with /p.so as the probe,
        // "LD_PRELOAD=/a.so" becomes "LD_PRELOAD=/p.so:/a.so". The 11 is the length of
        // "LD_PRELOAD=".
        if (text.rfind("LD_PRELOAD=", 0) == 0)
            preload.append(":").append(text, 11);
        else if (text.rfind("BENCH_FIRST_PAINT_FILE=", 0) != 0 && !overridden(text))
            result.push_back(text);
    }
    result.insert(result.end(), variables.begin(), variables.end());
    result.push_back(preload);
    result.push_back(std::string("BENCH_FIRST_PAINT_FILE=").append(file));
    return result;
}

// Nanoseconds from spawning to the first paint, or -1 when the program never painted.
long long timeOneStart(const std::string& probe, const std::string& program) {
    char pattern[] = "/tmp/bench_first_paint_XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd < 0)
        return -1;
    // Only the unique name is needed, as the probe opens the file by its path.
    close(fd);
    const std::string file = pattern;
    const Program parsed = parseProgram(program);
    std::vector<std::string> env = environmentWith(probe, file, parsed.variables);
    // These pointers lead into the strings of env, which must stay alive and unchanged until
    // posix_spawn has returned.
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string programCopy = parsed.path;
    char* argv[] = {programCopy.data(), nullptr};

    // Read before the spawn, so the figure includes creating the process and loading its
    // libraries.
    const long long started = monotonicNanoseconds();
    pid_t child = 0;
    // The programs' warnings would bury the figures.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // posix_spawn does not search PATH, so the program has to be given as a path.
    const int spawned =
        posix_spawn(&child, parsed.path.c_str(), &quiet, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        unlink(file.c_str());
        return -1;
    }
    int status = 0;
    // A program that never paints would run its event loop forever. After 30 seconds it is killed,
    // and the second waitpid reaps it so that no zombie stays behind.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        }
        // The polling interval does not blur the result, because the paint time comes from the
        // probe's file and not from the moment the exit is noticed.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    long long painted = -1;
    // When the probe wrote nothing, the file is still empty and painted gets no positive value,
    // which ends in -1 below.
    std::ifstream(file) >> painted;
    unlink(file.c_str());
    return painted > 0 ? painted - started : -1;
}

// Takes a copy because it sorts. The list must not be empty. For 4, 1, 3, 2 the sorted middle pair
// is 2 and 3, giving 2.5.
double median(std::vector<long long> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? double(values[n / 2]) : (double(values[n / 2 - 1]) + double(values[n / 2])) / 2;
}

void printLine(const char* program, const std::vector<long long>& times) {
    std::printf("%-40s median %8.2f ms  min %8.2f ms  max %8.2f ms  (%zu runs)\n", program,
                median(times) / 1e6, double(*std::min_element(times.begin(), times.end())) / 1e6,
                double(*std::max_element(times.begin(), times.end())) / 1e6, times.size());
}

} // namespace

// Returns 2 for a wrong call, 1 as soon as a timed start yields no paint, and 0 after the full
// report.
int main(int argc, char* argv[]) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s PROBE.so RUNS PROGRAM... BASELINE_PROGRAM\n", argv[0]);
        return 2;
    }
    const std::string probe = argv[1];
    // atoi gives 0 for text that is no number, so this also turns such a count into one run and
    // keeps the medians from getting an empty list.
    const int runs = std::max(1, std::atoi(argv[2]));
    const std::vector<std::string> programs(argv + 3, argv + argc);
    std::vector<std::vector<long long>> times(programs.size());
    // One untimed start each warms the page cache.
    for (const std::string& program : programs)
        timeOneStart(probe, program);
    for (int run = 0; run < runs; ++run) {
        for (std::size_t which = 0; which < programs.size(); ++which) {
            const long long elapsed = timeOneStart(probe, programs[which]);
            if (elapsed < 0) {
                std::fprintf(stderr, "%s did not paint a window\n", programs[which].c_str());
                return 1;
            }
            times[which].push_back(elapsed);
        }
    }
    std::printf("Start-up, process start to first painted window:\n");
    for (std::size_t which = 0; which < programs.size(); ++which)
        printLine(programs[which].c_str(), times[which]);
    // The last program is the baseline, which is why the loop below stops one short of it.
    const double baseline = median(times.back());
    for (std::size_t which = 0; which + 1 < programs.size(); ++which)
        std::printf("ratio %s / baseline (median): %.2f\n", programs[which].c_str(),
                    median(times[which]) / baseline);
    return 0;
}
