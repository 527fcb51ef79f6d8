#include "data/codec/RecordJson.h"

std::optional<Json> RecordJson::Parse(std::string_view text, std::string& error) {
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    return j;
}

std::string RecordJson::Dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }
