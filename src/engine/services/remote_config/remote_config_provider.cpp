/*
 * Reads one published value: the JSON string "5" and the number 5 both become the text 5.
 */
#include "engine/services/remote_config/remote_config_provider.h"

#include "engine/base/record.h"

namespace plumerin {

void ReadJson(const JsonReader& reader, PublishedValue& value) {
    value.Text = reader.Kind() == JsonKind::String ? reader.String() : reader.Json();
}

}  // namespace plumerin
