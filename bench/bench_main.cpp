// The benchmarks' entry: one application object for the window benchmarks,
// on the offscreen platform unless another one is asked for. After the run
// the ratios that are kept as targets are printed, each from this one run
// (the median of the repetitions when there are several).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "start_platform.h"

namespace {

// A ratio of the times of two benchmarks, or one that a benchmark measures
// itself (its counter "ratio", with the two times in its counters
// "program_ms" and "bare_ms").
struct Ratio {
  const char* label;
  const char* numerator;
  const char* denominator;  // null: the numerator's own counters
  bool started;             // processes started on the start benchmark's platform
};

const Ratio kRatios[] = {
    {"start ratio (program / bare window, process start to window shown)",
     "BM_StartProgramAgainstBareWindow", nullptr, true},
    {"run-to-load ratio (automatic run / catalog load)", "BM_AutoSelectionLargestSeries",
     "BM_LoadCatalog", false},
};

class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const double seconds =
          run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      if (seconds <= 0) continue;  // a benchmark that failed
      const std::string name = run.run_name.function_name;
      if (run.run_type == Run::RT_Iteration) {
        times_[name].push_back(seconds);
        for (const auto& [counter, value] : run.counters)
          counters_[name + "/" + counter].push_back(value);
      } else if (run.aggregate_name == "median") {
        timeMedians_[name] = seconds;
        for (const auto& [counter, value] : run.counters)
          counterMedians_[name + "/" + counter] = value;
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const Ratio& r : kRatios) {
      const std::string name = r.numerator;
      double ratio = 0, top = 0, bottom = 0;
      if (r.denominator) {
        top = Find(times_, timeMedians_, name);
        bottom = Find(times_, timeMedians_, r.denominator);
        ratio = bottom > 0 ? top / bottom : 0;
      } else {
        ratio = Find(counters_, counterMedians_, name + "/ratio");
        top = Find(counters_, counterMedians_, name + "/program_ms") / 1e3;
        bottom = Find(counters_, counterMedians_, name + "/bare_ms") / 1e3;
      }
      if (ratio <= 0 || top <= 0 || bottom <= 0) continue;
      const std::string where = r.started ? " on " + start_platform::Name() : "";
      std::printf("%s%s: %.3f (%.3f ms / %.3f ms)\n", r.label, where.c_str(), ratio, top * 1e3,
                  bottom * 1e3);
    }
    std::fflush(stdout);
  }

 private:
  // The median of the repetitions, or the median the run reported alone.
  static double Find(const std::map<std::string, std::vector<double>>& runs,
                     const std::map<std::string, double>& medians, const std::string& key) {
    if (const auto it = runs.find(key); it != runs.end()) {
      std::vector<double> v = it->second;
      std::sort(v.begin(), v.end());
      const std::size_t n = v.size();
      return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
    const auto it = medians.find(key);
    return it == medians.end() ? 0 : it->second;
  }

  std::map<std::string, std::vector<double>> times_, counters_;
  std::map<std::string, double> timeMedians_, counterMedians_;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
