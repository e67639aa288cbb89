#pragma once
// The catalog masters and the records manager of the running project manager,
// as the catalogs, the records and the calculation reach them. The manager
// installs them when it has built them and takes them back when it goes;
// each is nullptr while there is none.
class CAmpMaster;
class CMotMaster;
class CUserMaster;

namespace catalog {

struct Masters {
  CMotMaster* mot = nullptr;
  CAmpMaster* amp = nullptr;
  CUserMaster* user = nullptr;
};

CMotMaster* MotIndex();
CAmpMaster* AmpIndex();
CUserMaster* User();
const Masters& CurrentMasters();
void InstallMasters(const Masters& masters);
// Counts the installations: what is kept for the installed catalogs (the
// rows of their data files) is kept for one installation only.
unsigned MastersGeneration();

}  // namespace catalog
