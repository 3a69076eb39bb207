#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace conformance {

// The last contract calls a case made, kept where they outlive the process: a file
// mapped into memory, written as each call begins and ends, so that a crash, an abort
// or a kill still leaves them for the runner to print. Without open() nothing is kept.
namespace journal {

// Opens the journal file for this process; the runner reads it after the process ends.
bool open(const QString& path);
bool isOpen();

// One step, from its start to its end: a member call, an event raised, a click. A step
// that never ends is the one the process was in when it stopped.
class Step {
public:
    explicit Step(const QString& what);
    ~Step();
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

    // Ends the step with what came of it ("= VT_I4 3", "raised: ...").
    void done(const QString& outcome);

private:
    std::uint64_t sequence_ = 0;
    bool open_ = false;
};

// The steps of a journal file, oldest first, each as one line; an unfinished step
// ends in "   <- unfinished".
QStringList read(const QString& path);

} // namespace journal

} // namespace conformance
