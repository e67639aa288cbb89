#pragma once
// An XML document read from a file, changed through XPath and written back as
// text. Declarations and comments are kept as nodes of their own, so the
// top-level nodes keep the positions they have in the file.
#include <memory>
#include <string>

namespace platform {

class XmlDocument {
 public:
  XmlDocument();
  ~XmlDocument();
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;

  // Reads the file; False, with the reason in `error`, when it is missing or
  // is not well-formed XML.
  bool LoadFile(const std::string& path, std::string& error);
  // Parses a text; False, with the reason, when it is not well-formed XML.
  bool LoadText(const std::string& text, std::string& error);

  // The number of top-level nodes (declaration, comments, the root element).
  int TopLevelCount() const;
  // The text of top-level node `index` (from 0): a comment's or processing
  // instruction's content, an element's text; "" outside the range.
  std::string TopLevelText(int index) const;

  // Sets the text of the first node that the XPath expression selects: an
  // element's content becomes that text alone, an attribute or a text node
  // takes it as its value. False, changing nothing, when the expression is not
  // valid or selects no node.
  bool SetText(const std::string& xpath, const std::string& text);
  // The text of the first node the expression selects; "" when none.
  std::string Text(const std::string& xpath) const;

  // The document as XML text (UTF-8).
  std::string Xml() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
