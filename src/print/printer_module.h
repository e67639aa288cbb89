#pragma once
// The printer module: the choice between the two printer dialogs by the
// operating system's version, the dialogs themselves (both are the print
// service's printer choice here), the print job's page counter, and the
// amplifier lines of the result block on the pages that carry one.
#include <array>
#include <cstdint>
#include <string>

#include "platform/message_box.h"

namespace printing {
class Label;
}

namespace Print {

// The operating system's version as the system reports it.
struct OsVersionInfo {
  int32_t size = 148;
  int32_t major = 0;
  int32_t minor = 0;
  int32_t build = 0;
  int32_t platformId = 0;  // 1 the 9x family, 2 the NT family, 0 not reported
  std::string servicePack;
};

// The last version read and the kind of system it makes: 0 (the start
// value) the common-dialog printer box, any other value the print dialog.
extern OsVersionInfo gOsVersion;
extern int16_t gOsKind;

// Resets the module's state to the start values, the print job's page
// counter and page-number switch (print_state.h) included.
void ResetPrintState();

// The kind a reported version makes, given the kind before: 9x 0, NT 5.0 2,
// NT 5.1 3, NT 6.x 4, any other NT major version 1; NT 5.2 and later within
// major version 5, and any other platform, keep the kind before.
int16_t OsKindOf(const OsVersionInfo& version, int16_t before);
// Reads the version the platform reports into gOsVersion and updates
// gOsKind. This platform reports no version, so the kind keeps its value.
void GetOsKind();

// The print dialog owned by `owner`: non-zero when the user confirmed. A
// machine that cannot offer any printer raises a fault.
int32_t ShowPrintDlg(platform::WindowRef owner, int32_t flags = 0);
// The printer box: 0 when the user confirmed, -1 when it was cancelled or
// failed (nothing is shown then). It is the same printer choice as the print
// dialog, centred on `owner`.
int16_t ShowPrinterDialog(int32_t flags = 0, platform::WindowRef owner = nullptr);

// The amplifier lines of a page's result block: lblResult(1) to (5) (element
// 0, the motor line, is not touched here).
using ResultLabels = std::array<printing::Label*, 6>;

// The amplifier result text cut into the model and what follows it: the
// model up to the first blank; the rest, broken after the first "or" into
// two lines (CR LF) when it holds one.
void SplitAmpResult(const std::string& text, std::string& model, std::string& rest);

// Fills the amplifier lines: captions (result texts 2 and 24), model and
// option (each placed right after its caption), and the amplifier comment
// (`comment` 0 withholds the comments on the load ratio).
void SetResultLabels(const std::string& ampText, const ResultLabels& page, int16_t comment);

}  // namespace Print
