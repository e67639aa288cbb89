// The result copy as XML: the input is the template of the data folder, and
// its first three lines are also the amplifier, motor and option texts that
// the parsers cut. A copy either puts a document on the clipboard that reads
// back as XML or reports the failure; the clipboard keeps its text otherwise.
#include <filesystem>
#include <pugixml.hpp>
#include <string>

#include "fuzz_support.h"
#include "platform/clipboard.h"
#include "results/result_copy_xml.h"
#include "services/globals.h"

namespace {

struct Clipboard final : platform::Clipboard {
  void SetText(const std::string& t) override {
    text = t;
    ++copies;
  }
  std::string Text() override { return text; }
  std::string text;
  int copies = 0;
};

Clipboard g_clipboard;
std::string g_folder;

std::string Line(std::string_view input, std::size_t& from) {
  const std::size_t end = std::min(input.size(), input.find('\n', from));
  const std::string line(input.substr(std::min(from, input.size()), end - std::min(from, end)));
  from = end + 1;
  return line;
}

void CopyAndCheck(const std::string& model, const std::string& motor, const std::string& option) {
  g_clipboard.text = "kept";
  g_clipboard.copies = 0;
  QTNMAIN::CopyResultXml(model, motor, option);
  if (g_clipboard.copies == 0) {
    fuzz::Require(g_clipboard.text == "kept", "a failed copy changed the clipboard");
    return;
  }
  fuzz::Require(g_clipboard.copies == 1, "one copy put more than one text on the clipboard");
  pugi::xml_document doc;
  fuzz::Require(static_cast<bool>(doc.load_string(g_clipboard.text.c_str(),
                                                  pugi::parse_default | pugi::parse_comments)),
                "the copied document does not read back as XML");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_folder = fuzz::Scratch() + "xml/";
  std::filesystem::create_directories(g_folder);
  platform::InstallClipboard(&g_clipboard);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::Text(data, size);
  QTNMAIN::gMechKind = 0;
  // The input as the direct-drive template (its parser needs no catalog).
  fuzz::WriteScratch("xml/XMLBaseForDDMot.xml", input);
  QTNMAIN::gDataDir = g_folder;
  CopyAndCheck("QS-V8-10A", "DQ-NGW004E30", "QS-ZC30");
  // The input's lines as the names, on the shipped templates.
  std::size_t from = 0;
  const std::string model = Line(input, from);
  const std::string motor = "DQ-N" + Line(input, from);
  const std::string option = Line(input, from);
  QTNMAIN::gDataDir = fuzz::Sysdata();
  CopyAndCheck(model, motor, option);
  QTNMAIN::gMechKind = 11;
  CopyAndCheck(model, Line(input, from), option);
  QTNMAIN::gMechKind = 0;
  return 0;
}
