// random_play [SEED [ACTIONS [FOLDER [TRANSCRIPT]]]] plays a random game and prints what was done,
// or the fault and the seed that repeats it. It exits with 1 on a fault. The transcript file gets
// every line and its answer.
#include <fstream>
#include <iostream>
#include <string>

#include "tests/play/support/random_play.h"

int main(int count, char** arguments) try {
    tesselund::testing::RandomPlay play;
    play.seed = count > 1 ? std::stoull(arguments[1]) : 1;
    play.actions = count > 2 ? std::stol(arguments[2]) : 10000;
    play.folder = count > 3 ? arguments[3] : "random_play";
    play.progress = &std::cerr;
    std::ofstream transcript;
    if (count > 4) {
        transcript.open(arguments[4]);
        play.transcript = &transcript;
    }
    // Should the program die, what repeats it is already out.
    std::cerr << "random play: seed " << play.seed << ", " << play.actions << " actions, in "
              << play.folder << std::endl;
    const tesselund::testing::PlayReport report = tesselund::testing::play_randomly(play);
    std::cout << report;
    return report.failure ? 1 : 0;
} catch (const std::exception& error) {
    std::cerr << "random_play: " << error.what() << "\n";
    return 2;
}
