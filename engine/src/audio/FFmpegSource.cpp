#include <algorithm>

#include "FFmpegLibrary.h"
#include "PcmSource.h"
#include "eng/SoundDecoder.h"

namespace eng {

namespace {

// Called only once open() has found the libraries.
const FFmpeg& av() { return *ffmpeg(); }

std::string ffmpegError(const char* what, int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av().av_strerror(code, text, sizeof text);
    return std::string(what) + " (" + text + ")";
}

}  // namespace

// Everything FFmpeg hands out for one open file, freed in one place.
struct StreamDecoder {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwrContext* resampler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int streamIndex = -1;
    int badPackets = 0;
    bool flushed = false;  // the end of the file was sent to the decoder

    ~StreamDecoder() {
        if (!ffmpeg()) return;  // nothing was made
        av().av_frame_free(&frame);
        av().av_packet_free(&packet);
        av().swr_free(&resampler);
        av().avcodec_free_context(&codec);
        av().avformat_close_input(&format);
    }
};

namespace {

// The caller has made sure the path is a regular file.
bool openInput(StreamDecoder& s, const std::string& path, std::string& why) {
    int rc = av().avformat_open_input(&s.format, path.c_str(), nullptr, nullptr);
    if (rc < 0) {
        why = ffmpegError("unknown or damaged container", rc);
        return false;
    }
    rc = av().avformat_find_stream_info(s.format, nullptr);
    if (rc < 0) {
        why = ffmpegError("unreadable stream info", rc);
        return false;
    }
    const AVCodec* decoder = nullptr;
    s.streamIndex = av().av_find_best_stream(s.format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (s.streamIndex < 0 || !decoder) {
        why = "no decodable audio stream";
        return false;
    }
    return true;
}

bool openDecoder(StreamDecoder& s, std::string& why) {
    const AVCodecParameters* params = s.format->streams[s.streamIndex]->codecpar;
    const AVCodec* decoder = av().avcodec_find_decoder(params->codec_id);
    s.codec = av().avcodec_alloc_context3(decoder);
    if (!s.codec || av().avcodec_parameters_to_context(s.codec, params) < 0) {
        why = "cannot set up the decoder";
        return false;
    }
    int rc = av().avcodec_open2(s.codec, decoder, nullptr);
    if (rc < 0) {
        why = ffmpegError("cannot open the decoder", rc);
        return false;
    }
    s.packet = av().av_packet_alloc();
    s.frame = av().av_frame_alloc();
    if (!s.packet || !s.frame) {
        why = "out of memory";
        return false;
    }
    return true;
}

bool openResampler(StreamDecoder& s, const AVFrame* first, std::string& why) {
    // A file that only gives a channel count gets the usual layout for it.
    const AVChannelLayout& given = first->ch_layout;
    const bool named = given.order == AV_CHANNEL_ORDER_NATIVE || given.order == AV_CHANNEL_ORDER_CUSTOM;
    AVChannelLayout inLayout{};
    if (named && given.nb_channels > 0)
        av().av_channel_layout_copy(&inLayout, &given);
    else
        av().av_channel_layout_default(&inLayout, given.nb_channels > 0 ? given.nb_channels : 1);
    AVChannelLayout outLayout{};
    av().av_channel_layout_default(&outLayout, PcmSound::kChannels);
    int rc = av().swr_alloc_set_opts2(&s.resampler, &outLayout, AV_SAMPLE_FMT_S16, PcmSound::kRate, &inLayout,
                                 AVSampleFormat(first->format), first->sample_rate, 0, nullptr);
    av().av_channel_layout_uninit(&inLayout);
    av().av_channel_layout_uninit(&outLayout);
    if (rc < 0 || (rc = av().swr_init(s.resampler)) < 0) {
        why = ffmpegError("cannot convert its sample format", rc);
        return false;
    }
    return true;
}

// Converts one decoded frame (or, with frame null, what the resampler still
// holds) and appends it to out.
bool appendConverted(StreamDecoder& s, const AVFrame* frame, std::vector<int16_t>& out) {
    const uint8_t** input = frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr;
    const int inFrames = frame ? frame->nb_samples : 0;
    const int room = av().swr_get_out_samples(s.resampler, inFrames);
    if (room <= 0) return true;
    const size_t start = out.size();
    out.resize(start + size_t(room) * PcmSound::kChannels);
    uint8_t* dest = reinterpret_cast<uint8_t*>(out.data() + start);
    const int made = av().swr_convert(s.resampler, &dest, room, input, inFrames);
    out.resize(start + size_t(made > 0 ? made : 0) * PcmSound::kChannels);
    return made >= 0;
}

// Pulls every frame the decoder has ready into out. False on a conversion failure.
bool drainDecoder(StreamDecoder& s, std::vector<int16_t>& out, std::string& why) {
    for (;;) {
        int rc = av().avcodec_receive_frame(s.codec, s.frame);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
        if (rc < 0) {
            ++s.badPackets;
            return true;
        }
        if (!s.resampler && !openResampler(s, s.frame, why)) return false;
        bool ok = appendConverted(s, s.frame, out);
        av().av_frame_unref(s.frame);
        if (!ok) {
            why = "sample conversion failed";
            return false;
        }
    }
}

// Feeds the decoder one packet of our stream, or the end of the file.
// False once there is nothing more to feed.
bool feedPacket(StreamDecoder& s) {
    for (;;) {
        if (av().av_read_frame(s.format, s.packet) < 0) {
            if (s.flushed) return false;
            av().avcodec_send_packet(s.codec, nullptr);
            s.flushed = true;
            return true;
        }
        const bool ours = s.packet->stream_index == s.streamIndex;
        if (ours && av().avcodec_send_packet(s.codec, s.packet) < 0) ++s.badPackets;
        av().av_packet_unref(s.packet);
        if (ours) return true;
    }
}

// AAC pads its last block with silence; the container's duration says where
// the sound really ends. Cutting there keeps loops seamless.
int64_t streamLengthFrames(const StreamDecoder& s) {
    const AVStream* stream = s.format->streams[s.streamIndex];
    if (stream->duration == AV_NOPTS_VALUE || stream->duration <= 0) return -1;
    const int64_t frames = av().av_rescale_q(stream->duration, stream->time_base, AVRational{1, PcmSound::kRate});
    return frames > 0 ? frames : -1;
}

}  // namespace

namespace {

class FFmpegSource : public PcmSource {
public:
    bool open(const std::string& path, std::string& why) {
        av().av_log_set_level(AV_LOG_QUIET);  // our callers log one line per bad file
        if (!openInput(s_, path, why) || !openDecoder(s_, why)) return false;
        length_ = streamLengthFrames(s_);
        return true;
    }

    bool decodeMore(std::vector<int16_t>& out, std::string& error) override {
        const size_t start = out.size();
        while (out.size() == start) {
            if (!feedPacket(s_)) {
                // The resampler may still hold the last few frames.
                if (s_.resampler && !appendConverted(s_, nullptr, out)) error = "sample conversion failed";
                break;
            }
            if (!drainDecoder(s_, out, error)) {
                out.resize(start);
                return false;
            }
        }
        return out.size() > start;
    }

    bool rewind() override {
        // The stream may start before zero (the encoder's priming frames): seek
        // to its real start so the decoder primes and trims as on the first pass.
        AVStream* stream = s_.format->streams[s_.streamIndex];
        const AVIndexEntry* first = av().avformat_index_get_entry(stream, 0);
        int64_t start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
        if (first) start = std::min(start, first->timestamp);
        if (av().avformat_seek_file(s_.format, s_.streamIndex, INT64_MIN, start, start, 0) < 0) return false;
        av().avcodec_flush_buffers(s_.codec);
        av().swr_free(&s_.resampler);  // made again from the first frame: drops its tail
        s_.flushed = false;
        return true;
    }

    int64_t lengthFrames() const override { return length_; }
    int badBlocks() const override { return s_.badPackets; }

private:
    StreamDecoder s_;
    int64_t length_ = -1;
};

}  // namespace

std::unique_ptr<PcmSource> openFFmpegSource(const std::string& path, std::string& why) {
    if (!ffmpeg(&why)) return nullptr;
    auto source = std::make_unique<FFmpegSource>();
    if (!source->open(path, why)) return nullptr;
    return source;
}

}  // namespace eng
