// NrbfWriter: writes an ObjectGraph as an MS-NRBF stream the way the .NET binary formatter lays it
// out: the header, then the root class object with its strings inline and its other objects by
// reference, then every further object in the order first referenced; the first object of a class
// carries the member layout, later ones refer to it; each library record precedes its first use.
#pragma once
#include <string>

#include "framework/resources/nrbf/object_graph.h"

namespace Velorn::nrbf {

class NrbfWriter {
  public:
    // The stream's bytes; throws std::invalid_argument for a graph that refers to missing objects.
    static std::string Write(const ObjectGraph& graph);
};

}  // namespace Velorn::nrbf
