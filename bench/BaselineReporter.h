#pragma once

#include <benchmark/benchmark.h>

#include <QHash>
#include <QString>

/// Prints each benchmark's time per iteration beside its baseline, a JSON object of
/// names and nanoseconds, and their ratio. It holds the baselines, not the results.
class BaselineReporter : public benchmark::BenchmarkReporter {
public:
    bool load(const QString& path);

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;

private:
    QHash<QString, double> baselines_; // ns per iteration
};
