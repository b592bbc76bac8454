/*
 * Holds a content document as a tree of values, read from JSON text and written back to it. Parse
 * lets the JSON library call a TreeBuilder for each value, key and bracket; the builder keeps the
 * open containers on a stack and files each finished value into the innermost one. Arrays and
 * objects share one list of key and value pairs, which is what keeps members in order. WriteJson
 * walks the same list recursively and leaves number and string formatting to the library.
 */
#include "engine/core/Node.h"

#include <nlohmann/json.hpp>

#include "engine/core/ContentError.h"

namespace tw {

Node Node::MakeBool(bool v) {
    Node n;
    n.kind_ = Kind::Bool;
    n.bool_ = v;
    return n;
}

Node Node::MakeNumber(double v, bool isInteger) {
    Node n;
    n.kind_ = Kind::Number;
    n.number_ = v;
    n.isInteger_ = isInteger;
    return n;
}

Node Node::MakeString(std::string v) {
    Node n;
    n.kind_ = Kind::String;
    n.string_ = std::move(v);
    return n;
}

Node Node::MakeArray() {
    Node n;
    n.kind_ = Kind::Array;
    return n;
}

Node Node::MakeObject() {
    Node n;
    n.kind_ = Kind::Object;
    return n;
}

// A linear scan, since members are kept in a plain list to preserve their order. The pointer aims
// into that list, so adding a member or element to this node can invalidate it.
const Node* Node::Find(const std::string& key) const {
    for (const auto& [k, v] : items_) {
        if (k == key) {
            return &v;
        }
    }
    return nullptr;
}

Node* Node::Find(const std::string& key) {
    for (auto& [k, v] : items_) {
        if (k == key) {
            return &v;
        }
    }
    return nullptr;
}

void Node::Append(Node value) {
    // Array elements carry an empty key, so Size and At work alike for arrays and objects.
    items_.emplace_back(std::string(), std::move(value));
}

// A replaced member keeps its position: setting "a" in {"a":1,"b":2} leaves it ahead of "b". When
// a file repeats a name, the last value therefore wins, in the place of the first.
void Node::Set(const std::string& key, Node value) {
    if (Node* existing = Find(key)) {
        *existing = std::move(value);
        return;
    }
    items_.emplace_back(key, std::move(value));
}

std::string Node::KindName() const {
    switch (kind_) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return "a boolean";
        case Kind::Number:
            return isInteger_ ? "an integer" : "a number";
        case Kind::String:
            return "a string";
        case Kind::Array:
            return "an array";
        case Kind::Object:
            return "an object";
    }
    return "a value";
}

namespace {

void WriteJson(const Node& n, int indent, int depth, std::string& out) {
    // With indent 2, a call at depth 1 writes a line break and two spaces; with indent 0 it writes
    // nothing, which puts the whole document on one line.
    auto newline = [&](int d) {
        if (indent > 0) {
            out += "\n";
            out.append(size_t(indent * d), ' ');
        }
    };
    switch (n.kind()) {
        case Node::Kind::Null:
            out += "null";
            break;
        case Node::Kind::Bool:
            out += n.AsBool() ? "true" : "false";
            break;
        case Node::Kind::Number:
            // Integers go through int64_t because the library would write the double 3 as "3.0",
            // which would read back as a non-integer.
            out += n.IsInteger() ? nlohmann::json(int64_t(n.AsNumber())).dump()
                                 : nlohmann::json(n.AsNumber()).dump();
            break;
        case Node::Kind::String:
            // The library adds the quotes and escapes; keys below go the same way.
            out += nlohmann::json(n.AsString()).dump();
            break;
        case Node::Kind::Array:
        case Node::Kind::Object: {
            bool object = n.IsObject();
            out += object ? "{" : "[";
            for (size_t i = 0; i < n.Size(); ++i) {
                out += i ? "," : "";
                newline(depth + 1);
                if (object) {
                    out += nlohmann::json(n.KeyAt(i)).dump() + (indent > 0 ? ": " : ":");
                }
                WriteJson(n.At(i), indent, depth + 1, out);
            }
            // An empty container skips this break and stays "{}" or "[]".
            if (n.Size() > 0) {
                newline(depth);
            }
            out += object ? "}" : "]";
            break;
        }
    }
}

// Builds our tree straight from the parser's events, so member order stays as written.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    Node root;

    bool null() override { return Add(Node()); }
    bool boolean(bool v) override { return Add(Node::MakeBool(v)); }
    bool number_integer(number_integer_t v) override { return Add(Node::MakeNumber(double(v), true)); }
    bool number_unsigned(number_unsigned_t v) override { return Add(Node::MakeNumber(double(v), true)); }
    bool number_float(number_float_t v, const string_t&) override { return Add(Node::MakeNumber(v, false)); }
    bool string(string_t& v) override { return Add(Node::MakeString(v)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Node::MakeObject()); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Node::MakeArray()); }
    bool end_array() override { return Close(); }
    // A key arrives before its value, so it waits here until Add or Open uses it.
    bool key(string_t& k) override {
        pendingKey_ = k;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        error = ex.what();
        return false;
    }

    std::string error;
    bool tooDeep = false;

private:
    // Files a finished value: as the root when no container is open, under the pending key in an
    // object, or at the end of an array.
    bool Add(Node n) {
        if (stack_.empty()) {
            root = std::move(n);
        } else if (stack_.back().IsObject()) {
            stack_.back().Set(pendingKey_, std::move(n));
        } else {
            stack_.back().Append(std::move(n));
        }
        return true;
    }
    bool Open(Node n) {
        // Everything that walks a tree (the scene builder, copies, the tree's own removal) recurses,
        // so a file nested a million deep must be refused here, while reading it.
        if (stack_.size() >= Node::kMaxDepth) {
            tooDeep = true;
            return false;
        }
        stack_.push_back(std::move(n));
        // Keys inside the container will overwrite pendingKey_, so the name the container itself
        // goes under is saved until Close.
        keys_.push_back(pendingKey_);
        return true;
    }
    // The container leaves the stack before Add, so that it lands in its parent. In {"a":{"b":1}}
    // the pending key is "b" when the inner object ends; restoring "a" files that object under its
    // own name.
    bool Close() {
        Node done = std::move(stack_.back());
        stack_.pop_back();
        pendingKey_ = keys_.back();
        keys_.pop_back();
        return Add(std::move(done));
    }

    std::vector<Node> stack_;
    std::vector<std::string> keys_;
    std::string pendingKey_;
};

}  // namespace

std::string Node::ToJson(int indent) const {
    std::string out;
    WriteJson(*this, indent, 0, out);
    return out;
}

Node Node::Parse(const std::string& text, const std::string& fileName) {
    TreeBuilder builder;
    // The last two flags demand that the whole text is consumed and let comments pass.
    bool ok = nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, true);
    // Tested before ok: a handler that returns false stops the parser without a parse_error call,
    // so builder.error would be empty here.
    if (builder.tooDeep) {
        throw ContentError(ContentProblem{
            fileName, "", "",
            "arrays and objects nest more than " + std::to_string(kMaxDepth) + " levels deep"});
    }
    if (!ok) {
        std::string message = builder.error.empty() ? "not valid JSON" : builder.error;
        // The parser's message carries "line L, column C"; keep only the readable part.
        auto pos = message.find("] ");
        // The library's message starts with a bracketed exception name; skipping two characters
        // past its "] " leaves the text with line and column.
        if (pos != std::string::npos) {
            message = message.substr(pos + 2);
        }
        throw ContentError(ContentProblem{fileName, "", "", "syntax error: " + message});
    }
    return builder.root;
}

}  // namespace tw
