#pragma once
// Unit systems, conversion and number entry. Filled by the units work.
class CUnitsMaster {
 public:
  CUnitsMaster() = default;
};
