#pragma once
// The machine records, one per mechanism kind. Filled by the records work.
class CUserMaster {
 public:
  CUserMaster() = default;
};
