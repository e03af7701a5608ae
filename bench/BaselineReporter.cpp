/*
 * Reads baselines from a JSON file into a hash, then prints a table as the benchmarks finish: the
 * library calls ReportContext for the header and ReportRuns for each batch of results. Without a
 * successful load the hash stays empty and the baseline columns show dashes.
 */
#include "BaselineReporter.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

bool BaselineReporter::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return false;
    const QJsonObject object = document.object();
    // Entries that are not numbers are skipped without failing the load.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (it.value().isDouble())
            baselines_.insert(it.key(), it.value().toDouble());
    return true;
}

bool BaselineReporter::ReportContext(const Context& context)
{
    std::printf("%d cpus at %.0f MHz\n", context.cpu_info.num_cpus, context.cpu_info.cycles_per_second / 1e6);
    std::printf("%-34s %14s %14s %8s\n", "benchmark", "time (ns)", "baseline (ns)", "ratio");
    return true;
}

void BaselineReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        const QString name = QString::fromStdString(run.benchmark_name());
        if (run.error_occurred) {
            std::printf("%-34s failed: %s\n", qPrintable(name), run.error_message.c_str());
            continue;
        }
        // A percentage aggregate holds a fraction, not a time; dividing takes back the unit factor
        // that GetAdjustedCPUTime applied, so 0.025 prints as 2.5%.
        if (run.aggregate_unit == benchmark::kPercentage) {
            std::printf("%-34s %13.1f%%\n", qPrintable(name),
                run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 100);
            continue;
        }
        // The time per iteration in nanoseconds, whatever unit the benchmark reports in.
        const double ns = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
        // 150 ns against a baseline of 100 gives 1.50, so above 1 is slower. A baseline of 0 or
        // less cannot serve as a divisor and is shown as missing.
        const auto baseline = baselines_.constFind(name);
        if (baseline == baselines_.constEnd() || *baseline <= 0)
            std::printf("%-34s %14.1f %14s %8s\n", qPrintable(name), ns, "-", "-");
        else
            std::printf("%-34s %14.1f %14.1f %8.2f\n", qPrintable(name), ns, *baseline, ns / *baseline);
    }
    std::fflush(stdout);
}
