// NrbfReader: reads an MS-NRBF stream into an ObjectGraph. It accepts only the records the
// asset-bundle table is written with (stream header, library, class with members and types, class
// with id, string, single-dimension arrays of classes or strings, member reference, the null
// records, message end) and fails with a message, never a crash, on anything else: truncated or
// hostile input cannot make it read past its buffer, recurse without limit or allocate beyond a
// fixed budget.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "framework/resources/nrbf/object_graph.h"

namespace Velorn::nrbf {

class NrbfReader {
  public:
    // Longest input accepted, and the most array elements and objects one stream may hold.
    static constexpr size_t kMaxInput = 64u << 20;
    static constexpr size_t kMaxElements = 1u << 20;
    static constexpr int kMaxDepth = 32;

    // The graph, or nullptr with `error` saying why.
    static std::shared_ptr<ObjectGraph> Read(std::string_view bytes, std::string* error);
};

}  // namespace Velorn::nrbf
