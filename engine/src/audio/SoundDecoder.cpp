#include "eng/SoundDecoder.h"

#include "eng/SoundStream.h"

namespace eng {

namespace {
constexpr size_t kReadFrames = 16384;
}

bool SoundDecoder::decodeFile(const std::string& path, PcmSound& out, std::string& why) {
    out.samples.clear();
    SoundStream stream;
    bool ok = stream.open(path, why);
    while (ok) {
        const size_t start = out.samples.size();
        out.samples.resize(start + kReadFrames * PcmSound::kChannels);
        const size_t got = stream.read(out.samples.data() + start, kReadFrames);
        out.samples.resize(start + got * PcmSound::kChannels);
        if (got < kReadFrames) break;
    }
    if (ok && !stream.error().empty()) {
        why = stream.error();
        ok = false;
    }
    if (!ok) {
        out.samples.clear();
        out.samples.shrink_to_fit();
    }
    return ok;
}

}  // namespace eng
