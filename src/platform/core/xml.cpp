/*
 * Wraps pugixml behind light node handles and a document that owns the tree. Handles hold a raw
 * pointer into that tree, so parsing, loading or clearing invalidates those taken earlier. Files
 * are read whole under a size limit and then parsed like any other text; saving turns the tree
 * into a string first.
 */
#include "platform/core/xml.h"

#include <pugixml.hpp>
#include <sstream>

namespace platform {
namespace {

// Rebuilds the pugixml handle from the stored pointer. A null pointer gives an empty handle, whose
// name is "", which is why name() needs no check.
pugi::xml_node wrap(pugi::xml_node_struct* n) { return pugi::xml_node(n); }

// The node after `c` in document order within `top`'s subtree: its first child when it is an
// element, else the next sibling of it or of its nearest ancestor that has one. A walk, not a
// recursion: a language file nested thousands deep must not exhaust the stack.
pugi::xml_node nextInside(const pugi::xml_node& top, pugi::xml_node c) {
  // For <a>x<b>y</b>z</a> with a as top, the walk visits x, b, y and z, then climbs back to a and
  // ends.
  if (c.type() == pugi::node_element && c.first_child()) return c.first_child();
  // Stopping at top keeps the walk from running on into top's own siblings.
  while (c != top) {
    if (c.next_sibling()) return c.next_sibling();
    c = c.parent();
  }
  return {};
}

void collectText(const pugi::xml_node& top, std::string& out) {
  for (pugi::xml_node c = top.first_child(); c; c = nextInside(top, c)) {
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) out += c.value();
  }
}

}  // namespace

std::string XmlNode::name() const { return wrap(node_).name(); }

XmlNode XmlNode::child(std::string_view name) const {
  if (!node_) return {};
  // pugixml wants a null-terminated name, which a string_view does not promise, hence the copy.
  return XmlNode(wrap(node_).child(std::string(name).c_str()).internal_object());
}

std::vector<XmlNode> XmlNode::children() const {
  std::vector<XmlNode> out;
  if (!node_) return out;
  for (pugi::xml_node c : wrap(node_).children()) {
    // Text nodes are children too and are left out here: <a>x<b/>y</a> gives only b.
    if (c.type() == pugi::node_element) out.push_back(XmlNode(c.internal_object()));
  }
  return out;
}

std::optional<std::string> XmlNode::attribute(std::string_view name) const {
  if (!node_) return std::nullopt;
  pugi::xml_attribute a = wrap(node_).attribute(std::string(name).c_str());
  // An attribute written as empty still exists and gives "", not nullopt.
  if (!a) return std::nullopt;
  return std::string(a.value());
}

std::string XmlNode::text() const { return node_ ? wrap(node_).text().get() : ""; }

std::string XmlNode::allText() const {
  std::string out;
  if (node_) collectText(wrap(node_), out);
  return out;
}

XmlNode XmlNode::appendChild(std::string_view name) {
  if (!node_) return {};
  return XmlNode(wrap(node_).append_child(std::string(name).c_str()).internal_object());
}

void XmlNode::setText(std::string_view text) {
  // Overwrites the first text child, or adds one if there is none; child elements and later text
  // stay.
  if (node_) wrap(node_).text().set(std::string(text).c_str());
}

struct XmlDocument::Impl {
  pugi::xml_document doc;
};

XmlDocument::XmlDocument() : impl_(std::make_unique<Impl>()) {}
XmlDocument::~XmlDocument() = default;

bool XmlDocument::parse(std::string_view text, std::string* error) {
  // load_buffer works on its own copy, so text need not outlive the call.
  pugi::xml_parse_result r = impl_->doc.load_buffer(text.data(), text.size());
  if (!r) {
    // A failed parse can leave the part read before the error in the tree. The result r is a
    // separate value and stays readable after the reset.
    impl_->doc.reset();
    if (error) *error = std::string(r.description()) + " at offset " + std::to_string(r.offset);
  }
  return static_cast<bool>(r);
}

bool XmlDocument::loadFile(const std::string& path, std::size_t maxBytes, std::string* error) {
  auto bytes = readFileBytes(path, maxBytes);
  if (!bytes) {
    // Drops the previous content, so an unreadable file leaves the document as empty as a failed
    // parse does.
    impl_->doc.reset();
    if (error) *error = bytes.tooLarge() ? path + " " + largerThan(maxBytes) : "cannot read " + path;
    return false;
  }
  return parse(*bytes, error);
}

void XmlDocument::clear() { impl_->doc.reset(); }

XmlNode XmlDocument::document() const { return XmlNode(impl_->doc.internal_object()); }

std::string XmlDocument::toString() const {
  std::ostringstream out;
  impl_->doc.save(out, "  ", pugi::format_indent | pugi::format_no_declaration);
  return std::move(out).str();
}

WriteResult XmlDocument::save(const std::string& path) const {
  return writeFileAtomic(path, toString());
}

}  // namespace platform
