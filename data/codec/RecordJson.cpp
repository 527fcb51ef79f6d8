#include "data/codec/RecordJson.h"

std::optional<Json> RecordJson::Parse(std::string_view text, std::string& error) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        // "[json.exception.parse_error.101] parse error at line 2, column 7: syntax error ...": the
        // place is kept, the library's tag is not, and a long last token is cut short.
        constexpr std::size_t kShown = 200;
        std::string what = e.what();
        if (auto tag = what.find("] "); what.rfind("[json.exception.", 0) == 0 && tag != std::string::npos)
            what.erase(0, tag + 2);
        if (what.size() > kShown) what = what.substr(0, kShown) + "...";
        error = "not valid JSON: " + what;
        return std::nullopt;
    }
}

std::string RecordJson::Dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }
