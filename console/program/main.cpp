/*
 * Passes the arguments on without the program's own name and returns the status.
 */
#include "console/program.h"

int main(int argc, char** argv) {
    return tesselund::console::run_program({argv + 1, argv + argc});
}
