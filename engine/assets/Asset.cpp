/*
 * Separates readable text from raw file bytes, storing a second copy only when a leading
 * byte-order mark makes them differ.
 */
#include "engine/assets/Asset.h"

namespace engine {

TextAsset::TextAsset(std::string data) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (std::string_view(data).starts_with(kByteOrderMark)) {
        _hadByteOrderMark = true;
        _text = data.substr(kByteOrderMark.size());
        // Moved only after the text has been copied out.
        _bytes = std::move(data);
    } else {
        _text = std::move(data);
    }
}

} // namespace engine
