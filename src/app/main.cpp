/*
 * Passes the process arguments to RunGame and returns its result as the exit code.
 */
#include "app/GameApp.h"

int main(int argc, char** argv) {
    return tw::RunGame(argc, argv);
}
