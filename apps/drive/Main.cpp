/*
 * Parses the command line into the driver's options, then lets a driver built from them answer
 * commands from standard input on standard output until Serve returns.
 */
#include "driver/Driver.h"

#include <iostream>

int main(int argc, char** argv) {
    Platform::CommandLine commandLine(
        "vaultrix-drive",
        "The whole game on a virtual clock, with no window. It reads one command a line and "
        "answers\n"
        "each with one line of JSON. The command `help` lists them; docs/driver.md explains them.");
    Vaultrix::DriverOptions options;
    options.AddOptions(commandLine);

    return commandLine.Run(argc, argv,
                           [&] { Vaultrix::Driver(options).Serve(std::cin, std::cout); });
}
