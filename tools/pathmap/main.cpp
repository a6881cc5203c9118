// Loads path-finding map files as the game does, prints a summary and every refusal, renders a
// top view (--png) and writes map files from text pictures (--from-text).
#include <iostream>

#include "PathMapTool.h"

int main(int argc, char **argv) {
    return pathmap::RunPathMap(argc, argv, std::cout, std::cerr);
}
