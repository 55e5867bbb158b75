#pragma once

#include <string>
#include <vector>

// Starts the program at path with the given arguments and the environment of this process,
// waits for it and returns its exit status (-1 when it could not be started or did not exit
// normally). Its standard output goes into *output when that is not null, else to /dev/null;
// its standard error always goes to /dev/null.
int runProgram(const std::string &path, const std::vector<std::string> &arguments,
               std::string *output);
