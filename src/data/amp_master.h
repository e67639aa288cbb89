#pragma once
// The amplifier catalog. Filled by the catalog work.
class CAmpMaster {
 public:
  CAmpMaster() = default;
};
