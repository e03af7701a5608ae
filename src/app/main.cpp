/*
 * Passes the command line on and exits with launchClient's result.
 */
#include "app/Launch.h"

int main(int argc, char** argv) { return launchClient(argc, argv); }
