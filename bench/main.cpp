#include "BaselineReporter.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <iostream>
#include <vector>

// tesselo_bench [--baselines FILE] [benchmark options]: runs the benchmarks and prints
// each one's time beside the time it took when its baseline was taken.
int main(int argc, char** argv)
{
    std::vector<char*> args;
    QString baselines;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--baselines") == 0 && i + 1 < argc)
            baselines = QString::fromLocal8Bit(argv[++i]);
        else
            args.push_back(argv[i]);
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 2;
    BaselineReporter reporter;
    if (!baselines.isEmpty() && !reporter.load(baselines)) {
        std::cerr << "tesselo_bench: cannot read the baselines in " << baselines.toStdString() << "\n";
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
