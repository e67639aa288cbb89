#pragma once
// What the outermost rt::ReadOnceScope (runtime/read_once.h) keeps while it
// lives, shared by the runtime's file helpers.
#include <map>
#include <memory>
#include <string>

namespace rt::detail {

struct ReadOnceState {
  std::map<std::string, std::shared_ptr<const std::string>> files;  // the bytes of each file read
  std::map<std::string, std::string> resolved;  // each path as found on the disk
  std::map<std::string, bool> regular;          // whether a path is an ordinary file
};

// The state of the scope that lives; null outside every scope.
ReadOnceState* ReadOnce();

}  // namespace rt::detail
