// The markup of labels: any text lays out as characters, and text shown as written keeps every character.
#include "engine/gui/text/rich_text.h"
#include "engine/gui/text/utf8.h"
#include "fuzz_check.h"

using namespace plumerin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzz::Text(data, size);
    const glm::u8vec4 base{10, 20, 30, 255};
    const auto rich = ParseRichText(text, base);
    const auto plain = PlainText(text, base);
    fuzz::Require(rich.size() <= plain.size(), "markup only ever removes characters");
    for (const auto& character : rich)
        fuzz::Require(!character.Mono.IsOn() ||
                          character.Mono.Amount <= (character.Mono.InEm ? MaxMonospaceEm : MaxMonospacePixels),
                      "a monospaced span is never wider than the widest cell");
    return 0;
}
