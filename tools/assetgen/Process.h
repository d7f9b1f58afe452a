// Runs another program with an argument vector (never through a shell) and waits for it.
#pragma once

#include <string>
#include <vector>

// Returns "" when the program ran and exited with 0, else what went wrong.
// Its standard output is dropped; its standard error is kept for the message.
std::string runProgram(const std::vector<std::string>& argv);
