// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures the headless engine, counting only, against std::sort with a counting comparator on
// the same numbers:
//   (e) runs per second over 15 random numbers, for each pivot rule;
//   (f) one run over 100,000 random numbers: its wall and CPU time and the peak memory of a
//       process that does nothing else.
// CPU times stand beside the wall times: on a busy machine they say more.
// Called as "engine_bench --one-run engine|sort N" it is that process: it sorts N numbers once
// and prints "wall-seconds cpu-seconds comparisons swaps".
#include "trace/Solve.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Numbers = std::vector<std::int32_t>;

constexpr std::uint32_t Seed = 20261213;
constexpr int ManyNumbers = 100000;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// The CPU time this process has used.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

Numbers RandomNumbers(std::mt19937& random, int count, std::int32_t largest) {
    std::uniform_int_distribution<std::int32_t> draw(0, largest);
    Numbers numbers(static_cast<std::size_t>(count));
    for (std::int32_t& n : numbers)
        n = draw(random);
    return numbers;
}

// What one sort cost; comparisons and swaps as the engine counts them.
struct Cost {
    long comparisons = 0;
    long swaps = 0;
};

Cost EngineSort(const Numbers& numbers, trace::PivotRule rule) {
    const trace::Solution solution =
        trace::Solve(numbers, rule, Seed, trace::CallTree::Keep::CountsOnly);
    if (!std::is_sorted(solution.sorted.begin(), solution.sorted.end())) {
        std::fprintf(stderr, "the engine left the numbers unsorted\n");
        std::exit(1);
    }
    return {solution.calls.Counts().comparisons, solution.calls.Counts().swaps};
}

Cost StdSort(Numbers numbers) {
    Cost cost;
    std::sort(numbers.begin(), numbers.end(), [&cost](std::int32_t a, std::int32_t b) {
        ++cost.comparisons;
        return a < b;
    });
    return cost;
}

// Wall time and CPU time of a stretch of work.
struct Times {
    double wall = 0;
    double cpu = 0;
};

class Stopwatch {
public:
    Times Elapsed() const { return {Seconds(Clock::now() - wall_), CpuSeconds() - cpu_}; }

private:
    Clock::time_point wall_ = Clock::now();
    double cpu_ = CpuSeconds();
};

struct Rate {
    double perSecond = 0;
    double perCpuSecond = 0;
    double comparisons = 0;
};

// Sorts every set of numbers over and over for a second of CPU time; returns sorts per second
// of wall time and of CPU time, and the mean comparisons of one sort.
template <class Sort> Rate RateOf(const std::vector<Numbers>& sets, Sort sort) {
    long runs = 0;
    long comparisons = 0;
    const Stopwatch watch;
    do {
        for (const Numbers& numbers : sets)
            comparisons += sort(numbers).comparisons;
        runs += static_cast<long>(sets.size());
    } while (watch.Elapsed().cpu < 1);
    const Times took = watch.Elapsed();
    return {runs / took.wall, runs / took.cpu, static_cast<double>(comparisons) / runs};
}

void MeasureRates() {
    std::mt19937 random(Seed);
    std::vector<Numbers> sets;
    for (int k = 0; k < 1000; ++k)
        sets.push_back(RandomNumbers(random, 15, 999));
    const Rate sort = RateOf(sets, StdSort);
    std::printf("(e) 15 random numbers, counting only; %zu sets, sorted for 1 s of CPU each:\n",
                sets.size());
    std::printf("    std::sort:        %9.0f runs/s, %9.0f runs/CPU-s, %5.1f comparisons a run\n",
                sort.perSecond, sort.perCpuSecond, sort.comparisons);
    for (const trace::PivotRuleNames& names : trace::PivotRules()) {
        const Rate engine = RateOf(
            sets, [&names](const Numbers& numbers) { return EngineSort(numbers, names.rule); });
        std::printf("    engine, %-9s %9.0f runs/s, %9.0f runs/CPU-s, %5.1f comparisons a run; "
                    "std::sort / engine per CPU-s: %.0f\n",
                    (names.key.toStdString() + ':').c_str(), engine.perSecond, engine.perCpuSecond,
                    engine.comparisons, sort.perCpuSecond / engine.perCpuSecond);
    }
}

// The child: one sort of `count` random numbers; prints its times and counts.
int OneRun(const std::string& what, int count) {
    std::mt19937 random(Seed);
    const Numbers numbers = RandomNumbers(random, count, 999999);
    const Stopwatch watch;
    const Cost cost =
        what == "engine" ? EngineSort(numbers, trace::PivotRule::Middle) : StdSort(numbers);
    const Times took = watch.Elapsed();
    std::printf("%.6f %.6f %ld %ld\n", took.wall, took.cpu, cost.comparisons, cost.swaps);
    return 0;
}

struct ChildResult {
    Times took;
    Cost cost;
    long peakKilobytes = 0;
};

// Runs this program as "--one-run what N" in a process of its own and reads what it printed
// and its peak memory.
ChildResult RunChild(const char* self, const char* what) {
    int out[2];
    if (pipe(out) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        std::exit(1);
    }
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        const std::string count = std::to_string(ManyNumbers);
        execl(self, self, "--one-run", what, count.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    ChildResult result;
    FILE* printed = fdopen(out[0], "r");
    const int fields = std::fscanf(printed, "%lf %lf %ld %ld", &result.took.wall, &result.took.cpu,
                                   &result.cost.comparisons, &result.cost.swaps);
    std::fclose(printed);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (fields != 4 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the run of %s in its own process failed\n", what);
        std::exit(1);
    }
    result.peakKilobytes = usage.ru_maxrss;
    return result;
}

void MeasureOneLargeRun(const char* self) {
    const ChildResult engine = RunChild(self, "engine");
    const ChildResult sort = RunChild(self, "sort");
    std::printf("(f) one run over %d random numbers, counting only, pivot rule middle:\n",
                ManyNumbers);
    std::printf("    engine:    %.3f s wall time, %.3f s CPU (goal < 0.5 s), %.1f MB peak memory "
                "of its process (goal < 50 MB); %ld comparisons, %ld swaps\n",
                engine.took.wall, engine.took.cpu, engine.peakKilobytes / 1024.0,
                engine.cost.comparisons, engine.cost.swaps);
    std::printf("    std::sort: %.3f s wall time, %.3f s CPU, %.1f MB peak memory of its process; "
                "%ld comparisons\n",
                sort.took.wall, sort.took.cpu, sort.peakKilobytes / 1024.0, sort.cost.comparisons);
    std::printf("    ratio engine / std::sort: %.1f in wall time, %.1f in CPU, %.2f in memory\n",
                engine.took.wall / sort.took.wall, engine.took.cpu / sort.took.cpu,
                static_cast<double>(engine.peakKilobytes) / sort.peakKilobytes);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 4 && std::strcmp(argv[1], "--one-run") == 0)
        return OneRun(argv[2], std::atoi(argv[3]));
    MeasureRates();
    std::fflush(stdout);
    MeasureOneLargeRun("/proc/self/exe");
}
