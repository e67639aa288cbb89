/*
 * Wraps a pugixml document behind a private Impl, so callers never see pugixml types. Parsing
 * keeps declarations, comments and processing instructions, so they count as top-level nodes and
 * are written out again; a failed load empties the document and fills the error text. Reads and
 * writes address the first node or attribute an XPath expression selects, and Xml writes the whole
 * document as indented UTF-8.
 */
#include "platform/xml_document.h"

#include <pugixml.hpp>

namespace platform {

namespace {

// With these kept, a declaration, a comment and a root element count as three top-level nodes.
constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_declaration | pugi::parse_comments | pugi::parse_pi;

// The first node an expression selects; an empty node when it is not valid
// or selects nothing.
pugi::xpath_node Select(const pugi::xml_document& doc, const std::string& xpath) {
  // An empty expression gives an empty node without being compiled.
  if (xpath.empty()) return {};
  // A bad expression either throws xpath_exception or yields a query that tests false; both give
  // an empty node.
  try {
    const pugi::xpath_query query(xpath.c_str());
    if (!query) return {};
    return query.evaluate_node(doc);
  } catch (const pugi::xpath_exception&) {
    return {};
  }
}

}  // namespace

struct XmlDocument::Impl {
  pugi::xml_document doc;
};

XmlDocument::XmlDocument() : impl_(std::make_unique<Impl>()) {}
XmlDocument::~XmlDocument() = default;

bool XmlDocument::LoadFile(const std::string& path, std::string& error) {
  const pugi::xml_parse_result r = impl_->doc.load_file(path.c_str(), kParseOptions);
  if (r) return true;
  // A missing file gets its own short text; every other failure gets pugixml's description.
  error = r.status == pugi::status_file_not_found ? "file not found" : r.description();
  // Reset so that no half-parsed content remains after a failure.
  impl_->doc.reset();
  return false;
}

bool XmlDocument::LoadText(const std::string& text, std::string& error) {
  const pugi::xml_parse_result r = impl_->doc.load_buffer(text.data(), text.size(), kParseOptions);
  if (r) return true;
  error = r.description();
  impl_->doc.reset();
  return false;
}

int XmlDocument::TopLevelCount() const {
  int n = 0;
  for (pugi::xml_node node = impl_->doc.first_child(); node; node = node.next_sibling()) ++n;
  return n;
}

std::string XmlDocument::TopLevelText(int index) const {
  int n = 0;
  for (pugi::xml_node node = impl_->doc.first_child(); node; node = node.next_sibling(), ++n) {
    if (n != index) continue;
    // An element gives its first text child; any other node gives its own value, such as a
    // comment's text.
    if (node.type() == pugi::node_element) return node.text().get();
    return node.value();
  }
  return {};
}

bool XmlDocument::SetText(const std::string& xpath, const std::string& text) {
  const pugi::xpath_node hit = Select(impl_->doc, xpath);
  if (pugi::xml_attribute a = hit.attribute()) return a.set_value(text.c_str());
  pugi::xml_node node = hit.node();
  if (!node) return false;
  // Text, comment and other non-element nodes take the text as their value.
  if (node.type() != pugi::node_element) return node.set_value(text.c_str());
  while (node.first_child()) node.remove_child(node.first_child());
  if (!text.empty()) node.append_child(pugi::node_pcdata).set_value(text.c_str());
  return true;
}

std::string XmlDocument::Text(const std::string& xpath) const {
  const pugi::xpath_node hit = Select(impl_->doc, xpath);
  // The same node kinds SetText writes are read back here, so Text gives back what SetText stored.
  if (hit.attribute()) return hit.attribute().value();
  if (!hit.node()) return {};
  if (hit.node().type() == pugi::node_element) return hit.node().text().get();
  return hit.node().value();
}

namespace {
struct StringWriter : pugi::xml_writer {
  std::string text;
  void write(const void* data, size_t size) override {
    text.append(static_cast<const char*>(data), size);
  }
};
}  // namespace

std::string XmlDocument::Xml() const {
  StringWriter out;
  // Indented two spaces per level, with pugixml's default formatting.
  impl_->doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.text;
}

}  // namespace platform
