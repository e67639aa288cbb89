/*
 * Keeps one launcher table; each install replaces it whole, and Launch returns it by reference.
 */
#include "services/launchers.h"

#include <utility>

namespace FormCtrls {
namespace {

Launchers g_launchers;

}  // namespace

void InstallLaunchers(Launchers launchers) {
  g_launchers = std::move(launchers);
}

const Launchers& Launch() {
  return g_launchers;
}

}  // namespace FormCtrls
