#pragma once
// The XML node model of binary XML documents: elements with their namespace, prefix, attributes,
// namespace declarations and content. The writer emits it; the reader fills it with every
// prefix already resolved, so code matches elements by namespace and local name only.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::formats {

// A text value. The writer picks the typed record from the kind held; the reader keeps booleans and
// integers typed and gives every other record its text form.
struct NbfxText {
    std::variant<std::string, bool, std::int64_t> value;

    // The XML text form: "true"/"false", decimal integers, strings as they are.
    std::string ToString() const;
};

// A namespace declaration; an empty prefix declares the default namespace.
struct NbfxNamespace {
    std::string prefix;
    std::string uri;
};

struct NbfxAttribute {
    std::string prefix;
    std::string localName;
    // Empty for an attribute without a prefix: such attributes are in no namespace.
    std::string namespaceUri;
    NbfxText value;
};

struct NbfxNode;

struct NbfxElement {
    std::string prefix;
    std::string localName;
    std::string namespaceUri;
    std::vector<NbfxAttribute> attributes;
    // Declarations made on this element, in the order they were written.
    std::vector<NbfxNamespace> namespaces;
    std::vector<NbfxNode> content;

    // The first child element with this namespace and local name, or null.
    const NbfxElement* FindChild(std::string_view ns, std::string_view localName) const;
    std::vector<const NbfxElement*> ChildElements() const;
    // The first attribute with this namespace and local name, or null.
    const NbfxAttribute* FindAttribute(std::string_view ns, std::string_view localName) const;
    // The text form of the direct text content, concatenated.
    std::string Text() const;
    bool HasChildElements() const;

    void Add(NbfxElement child);
    void Add(NbfxText text);
};

struct NbfxNode {
    std::variant<NbfxText, NbfxElement> value;

    const NbfxElement* element() const { return std::get_if<NbfxElement>(&value); }
    const NbfxText* text() const { return std::get_if<NbfxText>(&value); }
};

}  // namespace engine::formats
