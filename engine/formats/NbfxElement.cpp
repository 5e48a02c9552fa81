/*
 * Gives an XML element node its lookups and its text form by linear scans over the attribute and
 * content lists in stored order. Searches look at direct children only and compare namespace and
 * local name, never the prefix. The pointers handed out lead into the element's own vectors, so a
 * later Add can leave child pointers dangling.
 */
#include "engine/formats/NbfxElement.h"

namespace engine::formats {

std::string NbfxText::ToString() const {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    // The integer is the one kind left by now, so this std::get finds it.
    return std::to_string(std::get<std::int64_t>(value));
}

const NbfxElement* NbfxElement::FindChild(std::string_view ns, std::string_view name) const {
    for (const auto& node : content) {
        const auto* child = node.element();
        if (child && child->namespaceUri == ns && child->localName == name) return child;
    }
    return nullptr;
}

std::vector<const NbfxElement*> NbfxElement::ChildElements() const {
    std::vector<const NbfxElement*> children;
    for (const auto& node : content) {
        if (const auto* child = node.element()) children.push_back(child);
    }
    return children;
}

const NbfxAttribute* NbfxElement::FindAttribute(std::string_view ns, std::string_view name) const {
    for (const auto& attribute : attributes) {
        if (attribute.namespaceUri == ns && attribute.localName == name) return &attribute;
    }
    return nullptr;
}

std::string NbfxElement::Text() const {
    std::string text;
    for (const auto& node : content) {
        // Child elements are passed over: the text "a", a child element, then the integer 5 give
        // "a5".
        if (const auto* part = node.text()) text += part->ToString();
    }
    return text;
}

bool NbfxElement::HasChildElements() const {
    for (const auto& node : content) {
        if (node.element()) return true;
    }
    return false;
}

void NbfxElement::Add(NbfxElement child) {
    content.push_back(NbfxNode{std::move(child)});
}

void NbfxElement::Add(NbfxText text) {
    content.push_back(NbfxNode{std::move(text)});
}

}  // namespace engine::formats
