#pragma once
// The procedures count rows, columns and points with signed numbers, and the
// tables they walk are standard containers; U turns such a count into the
// container's subscript.
#include <cstddef>

namespace rt {

constexpr std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

}  // namespace rt
