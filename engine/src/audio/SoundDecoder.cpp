#include "eng/SoundDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
}

#include <sys/stat.h>

namespace eng {

namespace {

std::string ffmpegError(const char* what, int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return std::string(what) + " (" + text + ")";
}

// Everything FFmpeg hands out while one file is decoded, freed in one place.
struct DecodeState {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwrContext* resampler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int streamIndex = -1;

    ~DecodeState() {
        av_frame_free(&frame);
        av_packet_free(&packet);
        swr_free(&resampler);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }
};

bool openInput(DecodeState& s, const std::string& path, std::string& why) {
    struct stat info {};
    if (path.empty() || stat(path.c_str(), &info) != 0) {
        why = "file not found";
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        why = "not a regular file";
        return false;
    }
    int rc = avformat_open_input(&s.format, path.c_str(), nullptr, nullptr);
    if (rc < 0) {
        why = ffmpegError("unknown or damaged container", rc);
        return false;
    }
    rc = avformat_find_stream_info(s.format, nullptr);
    if (rc < 0) {
        why = ffmpegError("unreadable stream info", rc);
        return false;
    }
    const AVCodec* decoder = nullptr;
    s.streamIndex = av_find_best_stream(s.format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (s.streamIndex < 0 || !decoder) {
        why = "no decodable audio stream";
        return false;
    }
    return true;
}

bool openDecoder(DecodeState& s, std::string& why) {
    const AVCodecParameters* params = s.format->streams[s.streamIndex]->codecpar;
    const AVCodec* decoder = avcodec_find_decoder(params->codec_id);
    s.codec = avcodec_alloc_context3(decoder);
    if (!s.codec || avcodec_parameters_to_context(s.codec, params) < 0) {
        why = "cannot set up the decoder";
        return false;
    }
    int rc = avcodec_open2(s.codec, decoder, nullptr);
    if (rc < 0) {
        why = ffmpegError("cannot open the decoder", rc);
        return false;
    }
    s.packet = av_packet_alloc();
    s.frame = av_frame_alloc();
    if (!s.packet || !s.frame) {
        why = "out of memory";
        return false;
    }
    return true;
}

bool openResampler(DecodeState& s, const AVFrame* first, std::string& why) {
    // A file that only gives a channel count gets the usual layout for it.
    const AVChannelLayout& given = first->ch_layout;
    const bool named = given.order == AV_CHANNEL_ORDER_NATIVE || given.order == AV_CHANNEL_ORDER_CUSTOM;
    AVChannelLayout inLayout{};
    if (named && given.nb_channels > 0)
        av_channel_layout_copy(&inLayout, &given);
    else
        av_channel_layout_default(&inLayout, given.nb_channels > 0 ? given.nb_channels : 1);
    AVChannelLayout outLayout{};
    av_channel_layout_default(&outLayout, PcmSound::kChannels);
    int rc = swr_alloc_set_opts2(&s.resampler, &outLayout, AV_SAMPLE_FMT_S16, PcmSound::kRate, &inLayout,
                                 AVSampleFormat(first->format), first->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&inLayout);
    av_channel_layout_uninit(&outLayout);
    if (rc < 0 || (rc = swr_init(s.resampler)) < 0) {
        why = ffmpegError("cannot convert its sample format", rc);
        return false;
    }
    return true;
}

// Converts one decoded frame (or, with frame null, what the resampler still
// holds) and appends it to out.
bool appendConverted(DecodeState& s, const AVFrame* frame, PcmSound& out) {
    const uint8_t** input = frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr;
    const int inFrames = frame ? frame->nb_samples : 0;
    const int room = swr_get_out_samples(s.resampler, inFrames);
    if (room <= 0) return true;
    const size_t start = out.samples.size();
    out.samples.resize(start + size_t(room) * PcmSound::kChannels);
    uint8_t* dest = reinterpret_cast<uint8_t*>(out.samples.data() + start);
    const int made = swr_convert(s.resampler, &dest, room, input, inFrames);
    out.samples.resize(start + size_t(made > 0 ? made : 0) * PcmSound::kChannels);
    return made >= 0;
}

// Pulls every frame the decoder has ready. Returns false on a conversion failure.
bool drainDecoder(DecodeState& s, PcmSound& out, int& badPackets, std::string& why) {
    for (;;) {
        int rc = avcodec_receive_frame(s.codec, s.frame);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
        if (rc < 0) {
            ++badPackets;
            return true;
        }
        if (!s.resampler && !openResampler(s, s.frame, why)) return false;
        bool ok = appendConverted(s, s.frame, out);
        av_frame_unref(s.frame);
        if (!ok) {
            why = "sample conversion failed";
            return false;
        }
    }
}

bool decodeAll(DecodeState& s, PcmSound& out, std::string& why) {
    int badPackets = 0;
    while (av_read_frame(s.format, s.packet) >= 0) {
        if (s.packet->stream_index == s.streamIndex && avcodec_send_packet(s.codec, s.packet) < 0) ++badPackets;
        av_packet_unref(s.packet);
        if (!drainDecoder(s, out, badPackets, why)) return false;
    }
    avcodec_send_packet(s.codec, nullptr);
    if (!drainDecoder(s, out, badPackets, why)) return false;
    if (s.resampler && !appendConverted(s, nullptr, out)) {
        why = "sample conversion failed";
        return false;
    }
    if (out.frames() == 0) {
        why = badPackets ? "audio data is damaged" : "no audio in the file";
        return false;
    }
    return true;
}

// AAC pads its last block with silence; the container's duration says where
// the sound really ends. Cutting there keeps loops seamless.
void trimToStreamDuration(const DecodeState& s, PcmSound& out) {
    const AVStream* stream = s.format->streams[s.streamIndex];
    if (stream->duration == AV_NOPTS_VALUE || stream->duration <= 0) return;
    const int64_t frames = av_rescale_q(stream->duration, stream->time_base, AVRational{1, PcmSound::kRate});
    if (frames > 0 && size_t(frames) < out.frames()) out.samples.resize(size_t(frames) * PcmSound::kChannels);
}

}  // namespace

bool SoundDecoder::decodeFile(const std::string& path, PcmSound& out, std::string& why) {
    av_log_set_level(AV_LOG_QUIET);  // our callers log one line per bad file
    out.samples.clear();
    why.clear();
    DecodeState state;
    bool ok = openInput(state, path, why) && openDecoder(state, why) && decodeAll(state, out, why);
    if (ok) trimToStreamDuration(state, out);
    if (!ok) {
        out.samples.clear();
        out.samples.shrink_to_fit();
    }
    return ok;
}

}  // namespace eng
