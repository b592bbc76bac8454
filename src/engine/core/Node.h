// A parsed content document: the engine's own tree of values (null, bool, number, string, array,
// object), so that nothing outside the content readers sees the JSON library. Objects keep their
// members in file order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tw {

class Node {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Node() = default;
    static Node MakeBool(bool v);
    static Node MakeNumber(double v, bool isInteger);
    static Node MakeString(std::string v);
    static Node MakeArray();
    static Node MakeObject();

    // Content nests far less; deeper input is refused by Parse.
    static constexpr size_t kMaxDepth = 200;
    // Parses JSON text with comments allowed. Throws ContentError naming `fileName`, line and column,
    // also for nesting deeper than kMaxDepth.
    static Node Parse(const std::string& text, const std::string& fileName);

    Kind kind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsBool() const { return kind_ == Kind::Bool; }
    bool IsNumber() const { return kind_ == Kind::Number; }
    bool IsInteger() const { return kind_ == Kind::Number && isInteger_; }
    bool IsString() const { return kind_ == Kind::String; }
    bool IsArray() const { return kind_ == Kind::Array; }
    bool IsObject() const { return kind_ == Kind::Object; }

    bool AsBool() const { return bool_; }
    double AsNumber() const { return number_; }
    const std::string& AsString() const { return string_; }

    // Array elements, or object members in file order.
    size_t Size() const { return items_.size(); }
    const Node& At(size_t i) const { return items_[i].second; }
    const std::string& KeyAt(size_t i) const { return items_[i].first; }
    // Member by name, or nullptr.
    const Node* Find(const std::string& key) const;
    Node* Find(const std::string& key);

    void Append(Node value);
    // Sets a member, replacing one of the same name in place.
    void Set(const std::string& key, Node value);

    // The tree as JSON text (members in order); `indent` spaces per level, 0 for one line.
    std::string ToJson(int indent = 2) const;

    // A short description of the kind for error messages ("a string", "an array", ...).
    std::string KindName() const;

private:
    Kind kind_ = Kind::Null;
    bool bool_ = false;
    bool isInteger_ = false;
    double number_ = 0.0;
    std::string string_;
    std::vector<std::pair<std::string, Node>> items_;
};

}  // namespace tw
