// Writes the generated NRAU-Baltic CW contest into a folder, for the organisers' robot to
// cross-check the same logs: write_generated_contest FOLDER [LOGS QSOS].
#include <cstdlib>
#include <iostream>

#include "generated_contest.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::cerr << "usage: write_generated_contest FOLDER [LOGS QSOS_PER_LOG]\n";
        return 2;
    }
    kobalog::contest::ContestPlan plan;
    if (argc == 4) {
        plan.logsSent = std::atoi(argv[2]);
        plan.qsosPerLog = std::atoi(argv[3]);
    }
    kobalog::contest::writeContest(kobalog::contest::generateContest(plan), argv[1]);
    return 0;
}
