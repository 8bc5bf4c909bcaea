#pragma once
// Several Qt Test suites in one program. Each suite runs in turn with the options given; test
// functions named on the command line ("name" or "name:tag") go only to the suites that have
// them, and the other suites are left out.
#include <QObject>
#include <memory>
#include <vector>

namespace testing {

// 0 when every suite that ran passed, else 1: Qt caps each suite's count of failures at 127, but
// a sum of counts could still wrap to 0 as an exit status. A name that no suite has fails the
// run, as an unknown function does in a program of one suite.
int runSuites(int argc, char** argv, const std::vector<std::unique_ptr<QObject>>& suites);

}  // namespace testing
