#pragma once

struct Report;

// Exit status of the program: the checked solution of the stated problem, a message or a
// stopped submission, input that the window would never have submitted (usage errors
// included), or a partial answer (the homogeneous part only, undetermined constants, or an
// answer that failed its check).
enum ExitCode
{
    ExitSolution = 0,
    ExitMessage = 1,
    ExitRefused = 2,
    ExitPartial = 3
};

// The exit status that belongs to the report's result.
int exitCodeOf(const Report &report);
