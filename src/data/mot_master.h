#pragma once
// The motor catalog. Filled by the catalog work.
class CMotMaster {
 public:
  CMotMaster() = default;
};
