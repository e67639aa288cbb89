// From process start to the main window shown: the program (its window
// through its first activation on the shipped data folder, the splash
// skipped) and a bare Qt main window, each started as a process of its own
// for every iteration, on the X display scripts/bench starts (start_platform.h).
// The ratio of the two is printed at the end of the run.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "start_platform.h"
#include "start_probe.h"

extern char** environ;

namespace {

// Seconds from starting `program` in the shipped data folder (where the
// program looks for its data) to the time it tells once its window is shown;
// 0 after a failure, which skips the benchmark. posix_spawn starts it without
// copying this process, so that the start is the program's own.
double StartToShown(benchmark::State& state, const char* program) {
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) {
    state.SkipWithError("no pipe");
    return 0;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, KALVE_SYSDATA);
  // Recent files of the user would change the menus from one machine to the next.
  std::vector<std::string> env{"KALVE_USER_SETTINGS=/nonexistent/kalve-start-bench.ini"};
  std::vector<std::string> replaced{"KALVE_USER_SETTINGS="};
  if (const std::string display = start_platform::Display(); !display.empty()) {
    env.push_back("DISPLAY=" + display);
    env.emplace_back("QT_QPA_PLATFORM=xcb");
    replaced.insert(replaced.end(), {"DISPLAY=", "QT_QPA_PLATFORM="});
  }
  for (char** e = environ; *e; ++e) {
    const std::string entry(*e);
    if (std::none_of(replaced.begin(), replaced.end(),
                     [&entry](const std::string& name) { return entry.rfind(name, 0) == 0; }))
      env.push_back(entry);
  }
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>(program), nullptr};
  pid_t pid = 0;
  const long long started = start_probe::MonotonicNs();
  const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string told;
  char buf[64];
  for (ssize_t n; spawned == 0 && (n = read(out[0], buf, sizeof buf)) != 0;)
    if (n > 0) told.append(buf, static_cast<std::size_t>(n));
  close(out[0]);
  int status = 0;
  if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    state.SkipWithError("the program did not show its window");
    return 0;
  }
  const long long shown = std::strtoll(told.c_str(), nullptr, 10);
  if (shown <= started) {
    state.SkipWithError("the program did not tell when its window was shown");
    return 0;
  }
  return static_cast<double>(shown - started) / 1e9;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Each iteration starts the program and the bare window one after the other
// (in turns which goes first), so that both are timed under the same load of
// the machine; the time is the program's, and the counters give the bare
// window's and the ratio of the two medians.
void BM_StartProgramAgainstBareWindow(benchmark::State& state) {
  std::vector<double> program, bare;
  for (auto _ : state) {
    const bool bareFirst = program.size() % 2 == 1;
    if (bareFirst) bare.push_back(StartToShown(state, KALVE_BARE_WINDOW_PROGRAM));
    program.push_back(StartToShown(state, KALVE_START_PROBE_PROGRAM));
    if (!bareFirst) bare.push_back(StartToShown(state, KALVE_BARE_WINDOW_PROGRAM));
    state.SetIterationTime(program.back());
  }
  const double p = Median(program), b = Median(bare);
  state.counters["program_ms"] = p * 1e3;
  state.counters["bare_ms"] = b * 1e3;
  state.counters["ratio"] = b > 0 ? p / b : 0;
}
BENCHMARK(BM_StartProgramAgainstBareWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);

}  // namespace
