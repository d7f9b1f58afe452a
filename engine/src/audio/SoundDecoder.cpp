/*
 * Decodes a whole sound into memory by reading a SoundStream in large blocks until it runs short.
 */
#include "eng/SoundDecoder.h"

#include "eng/SoundStream.h"

namespace eng {

namespace {
constexpr size_t kReadFrames = 16384;
}

bool SoundDecoder::decodeFile(const std::string& path, PcmSound& out, std::string& why) {
    out.samples.clear();
    SoundStream stream;
    if (!stream.open(path, why)) return false;
    return decodeStream(stream, out, why);
}

bool SoundDecoder::decodeStream(SoundStream& stream, PcmSound& out, std::string& why) {
    out.samples.clear();
    for (;;) {
        const size_t start = out.samples.size();
        // Grown by a full block so the stream writes straight into it, then cut back to what
        // arrived.
        out.samples.resize(start + kReadFrames * PcmSound::kChannels);
        const size_t got = stream.read(out.samples.data() + start, kReadFrames);
        out.samples.resize(start + got * PcmSound::kChannels);
        if (got < kReadFrames) break;
    }
    // A short read can mean the end or an error; after an error the partial sound is discarded.
    if (stream.error().empty()) return true;
    why = stream.error();
    out.samples.clear();
    out.samples.shrink_to_fit();
    return false;
}

}  // namespace eng
