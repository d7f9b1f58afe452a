/*
 * Decodes Ogg Vorbis through libvorbisfile into interleaved 16-bit stereo. Nothing is resampled,
 * so open refuses a file whose rate or channel count does not fit, and decodeMore repeats that
 * check for the link a block came from. Blocks pass through block_ on their way to the caller's
 * vector, and append widens mono there.
 */
#include <vorbis/vorbisfile.h>

#include <cmath>

#include "PcmSource.h"
#include "eng/SoundDecoder.h"

namespace eng {

namespace {

constexpr int kBlockBytes = 16384;
// One over the square root of two: a mono sample of 10000 becomes 7071 on each side.
constexpr double kMonoToEachSide = 0.70710678118654752;
// This is 0 on a little-endian host and 1 otherwise, so samples arrive in the host's own byte
// order and append can read them as int16_t.
constexpr int kLittleEndian = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? 0 : 1;  // ov_read's "bigendianp"

class VorbisSource : public PcmSource {
public:
    ~VorbisSource() override {
        if (open_) ov_clear(&file_);
    }

    bool open(const std::string& path, std::string& why) {
        if (ov_fopen(path.c_str(), &file_) != 0) {
            why = "not an Ogg Vorbis file";
            return false;
        }
        // Set before the format check, so that the destructor also closes a file that is refused
        // below.
        open_ = true;
        const vorbis_info* info = ov_info(&file_, -1);
        if (!info || info->rate != PcmSound::kRate || info->channels < 1 || info->channels > 2) {
            why = "not mono or stereo at 44100 Hz";
            return false;
        }
        const ogg_int64_t total = ov_seekable(&file_) ? ov_pcm_total(&file_, -1) : OV_EINVAL;
        // A stream that cannot seek has no total, and a total of 0 is treated as unknown too; both
        // give -1.
        length_ = total > 0 ? int64_t(total) : -1;
        return true;
    }

    bool decodeMore(std::vector<int16_t>& out, std::string& error) override {
        for (;;) {
            int link = 0;
            const long got = ov_read(&file_, block_, kBlockBytes, kLittleEndian, 2, 1, &link);
            if (got == 0) return false;
            // A hole is a gap in the data after which decoding can go on, so it is counted and the
            // next block is tried. Other negative results end the stream with an error.
            if (got == OV_HOLE) {
                ++badBlocks_;
                continue;
            }
            if (got < 0) {
                error = "audio data is damaged";
                return false;
            }
            // Chained files may change format from one link to the next, so the format is asked
            // for the link of this block, before any of it is appended.
            const vorbis_info* info = ov_info(&file_, link);
            if (!info || info->rate != PcmSound::kRate || info->channels < 1 || info->channels > 2) {
                error = "a part of the file is not mono or stereo at 44100 Hz";
                return false;
            }
            // got counts bytes: 4096 bytes are 2048 samples, which is 1024 stereo frames or 2048
            // mono ones.
            append(out, size_t(got) / sizeof(int16_t), info->channels);
            return true;
        }
    }

    bool rewind() override { return ov_pcm_seek(&file_, 0) == 0; }
    int64_t lengthFrames() const override { return length_; }
    int badBlocks() const override { return badBlocks_; }

private:
    // Mono goes to both sides at -3 dB, as FFmpeg spreads a mono file, so that a copy plays
    // as loud as the file it was made beside.
    void append(std::vector<int16_t>& out, size_t samples, int channels) {
        const auto* in = reinterpret_cast<const int16_t*>(block_);
        const size_t start = out.size();
        if (channels == PcmSound::kChannels) {
            out.insert(out.end(), in, in + samples);
            return;
        }
        out.resize(start + samples * PcmSound::kChannels);
        for (size_t i = 0; i < samples; ++i)
            out[start + 2 * i] = out[start + 2 * i + 1] = int16_t(std::lround(in[i] * kMonoToEachSide));
    }

    OggVorbis_File file_{};
    bool open_ = false;
    int64_t length_ = -1;
    int badBlocks_ = 0;
    // Aligned for int16_t because append reads these bytes through an int16_t pointer.
    alignas(int16_t) char block_[kBlockBytes];
};

}  // namespace

std::unique_ptr<PcmSource> openVorbisSource(const std::string& path, std::string& why) {
    auto source = std::make_unique<VorbisSource>();
    if (!source->open(path, why)) return nullptr;
    return source;
}

}  // namespace eng
