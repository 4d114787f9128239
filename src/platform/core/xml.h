// XML reading and writing (over pugixml, which only this folder includes).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/files.h"

namespace pugi {
struct xml_node_struct;
}

namespace platform {

// A handle to an element (or the document node) inside an XmlDocument; valid while the
// document lives. A handle that found nothing is empty and every operation on it is harmless.
class XmlNode {
 public:
  XmlNode() = default;
  explicit operator bool() const { return node_ != nullptr; }

  std::string name() const;
  // The first child element with this name, or an empty handle.
  XmlNode child(std::string_view name) const;
  // The child elements, in document order.
  std::vector<XmlNode> children() const;
  // The attribute's value; no value when the attribute is absent.
  std::optional<std::string> attribute(std::string_view name) const;
  // The element's own text (its first text child).
  std::string text() const;
  // The concatenated text of the element and everything inside it.
  std::string allText() const;

  XmlNode appendChild(std::string_view name);
  void setText(std::string_view text);

 private:
  friend class XmlDocument;
  explicit XmlNode(pugi::xml_node_struct* node) : node_(node) {}
  pugi::xml_node_struct* node_ = nullptr;
};

class XmlDocument {
 public:
  XmlDocument();
  ~XmlDocument();
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;

  // Replaces the content; on failure the document is empty and `error` (if given) says why.
  bool parse(std::string_view text, std::string* error = nullptr);
  bool loadFile(const std::string& path, std::size_t maxBytes, std::string* error = nullptr);
  void clear();

  // The document node: its children are the top-level elements.
  XmlNode document() const;

  std::string toString() const;
  // Written through the atomic file write.
  WriteResult save(const std::string& path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
