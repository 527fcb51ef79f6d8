// Strict reading of the animation JSON formats: every object is checked for
// unknown fields and every value for its type, and the first problem is logged
// with the file's name and the node's path ("states[2].clip.keys[0]: ...").
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimJsonReader {
public:
    using Json = nlohmann::json;

    explicit AnimJsonReader(std::string fileName) : file_(std::move(fileName)) {}

    // Parses the text; logs and returns nullopt on a syntax error.
    std::optional<Json> Parse(const std::string& text);
    // Logs "file: node: message" and returns false.
    bool Fail(const std::string& node, const std::string& message);
    // `value` is an object whose fields are all in `allowed` and include `required`.
    bool CheckObject(const Json& value, const std::string& node, std::initializer_list<const char*> allowed,
                     std::initializer_list<const char*> required = {});
    bool CheckArray(const Json& value, const std::string& node);
    // Optional fields: `out` is left unchanged when the field is missing.
    bool Read(const Json& object, const char* key, const std::string& node, float& out);
    bool Read(const Json& object, const char* key, const std::string& node, int& out);
    bool Read(const Json& object, const char* key, const std::string& node, bool& out);
    bool Read(const Json& object, const char* key, const std::string& node, std::string& out);

    // A clip object in the clip format.
    std::shared_ptr<AnimationClip> ReadClip(const Json& value, const std::string& node, const std::string& name);

    static std::string Child(const std::string& node, const char* key) { return node.empty() ? key : node + "." + key; }
    static std::string Item(const std::string& node, std::size_t i) { return node + "[" + std::to_string(i) + "]"; }

private:
    bool ReadWrap(const Json& object, const char* key, const std::string& node, WrapMode& out);
    std::string file_;
};

}  // namespace engine
