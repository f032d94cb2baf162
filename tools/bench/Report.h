#pragma once

#include <string_view>

namespace bench {

/// Prints each figure beside its limit as soon as it is measured, and remembers whether any was missed.
class Report {
public:
    void heading(std::string_view title);
    void atLeast(std::string_view figure, double measured, double limit);
    void atMost(std::string_view figure, double measured, double limit);
    /// A figure that has no limit, given for comparison.
    void note(std::string_view figure, double measured);

    bool allMet() const { return allMet_; }

private:
    void judge(std::string_view figure, double measured, const char* relation, double limit, bool isMet);

    bool allMet_ = true;
};

} // namespace bench
