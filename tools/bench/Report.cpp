#include "bench/Report.h"

#include <cmath>
#include <iomanip>
#include <iostream>

namespace bench {
namespace {

constexpr int figureWidth = 60;
constexpr int measuredWidth = 10;

std::ostream& printFigure(std::string_view figure, double measured) {
    // A count prints as the whole number that it is.
    const int decimals = measured == std::floor(measured) || measured >= 1000 ? 0 : measured < 1 ? 2 : 1;
    return std::cout << "  " << std::left << std::setw(figureWidth) << figure << std::right << std::fixed
                     << std::setprecision(decimals) << std::setw(measuredWidth) << measured << std::defaultfloat
                     << std::setprecision(6);
}

} // namespace

void Report::heading(std::string_view title) {
    std::cout << std::left << std::setw(figureWidth + 2) << title << std::right << std::setw(measuredWidth)
              << "measured"
              << "   limit" << std::endl;
}

void Report::atLeast(std::string_view figure, double measured, double limit) {
    judge(figure, measured, "at least", limit, measured >= limit);
}

void Report::atMost(std::string_view figure, double measured, double limit) {
    judge(figure, measured, "at most", limit, measured <= limit);
}

void Report::note(std::string_view figure, double measured) {
    printFigure(figure, measured) << std::endl;
}

void Report::judge(std::string_view figure, double measured, const char* relation, double limit, bool isMet) {
    printFigure(figure, measured) << "   " << relation << ' ' << limit << (isMet ? "" : "   MISSED") << std::endl;
    allMet_ = allMet_ && isMet;
}

} // namespace bench
