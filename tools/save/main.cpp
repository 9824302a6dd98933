/*
 * Passes the command line and standard streams to SaveTool.
 */
#include <iostream>

#include "tools/save/SaveTool.h"

int main(int argc, char** argv) {
  return hc::tools::SaveTool::Run(argc, argv, std::cout, std::cerr);
}
