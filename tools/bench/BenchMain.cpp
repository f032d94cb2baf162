/*
 * Runs the benchmarks in the order of their names, or only the one given with --only, and collects
 * their results in one report. The exit status is 0 if the report finds all limits met, 1 if it
 * does not, and 2 if an exception ended the run.
 */
#include "bench/GameBench.h"
#include "bench/MiningBench.h"
#include "bench/Report.h"
#include "bench/ServerBench.h"
#include "bench/SiegeBench.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <map>

int main(int argc, char** argv) try {
    const std::map<std::string, void (*)(bench::Report&)> benchmarks{
        {"mining", bench::measureMining}, {"program", bench::measureProgram}, {"screens", bench::measureScreens},
        {"server", bench::measureServer}, {"siege", bench::measureSiege},
    };

    std::string only;
    CLI::App commandLine("Measures Quorvel Mine against its limits, and fails if one is missed.");
    commandLine.add_option("--only", only, "Run one benchmark")->check(CLI::IsMember(benchmarks));
    CLI11_PARSE(commandLine, argc, argv);

    bench::Report report;
    for (const auto& [name, measure] : benchmarks) {
        if (only.empty() || only == name) {
            measure(report);
        }
    }
    return report.allMet() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "quorvel-bench: " << error.what() << '\n';
    return 2;
}
