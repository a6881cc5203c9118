// Loads path-finding map files as the game does, prints a summary and every refusal, renders a
// top view (--png), writes map files from text pictures (--from-text) or by running the generators
// of a scene (--generate), and searches and draws a path (--from, --to).
#include <iostream>

#include "PathMapTool.h"

int main(int argc, char **argv) {
    return pathmap::RunPathMap(argc, argv, std::cout, std::cerr);
}
