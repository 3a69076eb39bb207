#pragma once

#include "case_result.h"
#include "suite_options.h"

#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <vector>

namespace conformance {

// Runs the suite's cases each in a process of its own: this program again, with
// --run-case, so that whatever the component does to that process ends one case only.
class CaseRunner {
public:
    explicit CaseRunner(const SuiteOptions& options);

    // The cases of the run, in the suite's order, narrowed to the selectors; nullopt,
    // with the reason in error(), when they cannot be listed.
    std::optional<std::vector<SuiteCase>> listCases();
    CaseResult run(const SuiteCase& which);

    const QString& error() const { return error_; }

private:
    QStringList childArguments(const QStringList& own) const;
    // Runs this program in one of its helper modes: its output when it succeeds,
    // nullopt with error() set when it does not.
    std::optional<QString> runHelper(const QStringList& mode, const QString& what);

    const SuiteOptions& options_;
    QTemporaryDir scratch_;
    int runs_ = 0;
    QString error_;
};

} // namespace conformance
