// FFmpeg's libraries, opened on first use instead of linked: loading them and
// the hundred libraries they bring costs tens of milliseconds that would
// otherwise pass before main, ahead of the first frame. Thread-safe.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/mathematics.h>
#include <libswresample/swresample.h>
}

#include <string>

namespace eng {

// Every FFmpeg function the sound decoder calls, with its library.
#define ENG_FFMPEG_FUNCTIONS(X)                                                                             \
    X(avutil, av_strerror)                                                                                  \
    X(avutil, av_log_set_level)                                                                             \
    X(avutil, av_rescale_q)                                                                                 \
    X(avutil, av_frame_alloc)                                                                               \
    X(avutil, av_frame_free)                                                                                \
    X(avutil, av_frame_unref)                                                                               \
    X(avutil, av_channel_layout_copy)                                                                       \
    X(avutil, av_channel_layout_default)                                                                    \
    X(avutil, av_channel_layout_uninit)                                                                     \
    X(avcodec, av_packet_alloc)                                                                             \
    X(avcodec, av_packet_free)                                                                              \
    X(avcodec, av_packet_unref)                                                                             \
    X(avcodec, avcodec_find_decoder)                                                                        \
    X(avcodec, avcodec_alloc_context3)                                                                      \
    X(avcodec, avcodec_free_context)                                                                        \
    X(avcodec, avcodec_parameters_to_context)                                                               \
    X(avcodec, avcodec_open2)                                                                               \
    X(avcodec, avcodec_send_packet)                                                                         \
    X(avcodec, avcodec_receive_frame)                                                                       \
    X(avcodec, avcodec_flush_buffers)                                                                       \
    X(avformat, avformat_open_input)                                                                        \
    X(avformat, avformat_find_stream_info)                                                                  \
    X(avformat, avformat_close_input)                                                                       \
    X(avformat, avformat_seek_file)                                                                         \
    X(avformat, avformat_index_get_entry)                                                                   \
    X(avformat, av_find_best_stream)                                                                        \
    X(avformat, av_read_frame)                                                                              \
    X(swresample, swr_alloc_set_opts2)                                                                      \
    X(swresample, swr_init)                                                                                 \
    X(swresample, swr_free)                                                                                 \
    X(swresample, swr_convert)                                                                              \
    X(swresample, swr_get_out_samples)

// The functions, under their own names.
struct FFmpeg {
#define ENG_FFMPEG_POINTER(library, name) decltype(&::name) name = nullptr;
    ENG_FFMPEG_FUNCTIONS(ENG_FFMPEG_POINTER)
#undef ENG_FFMPEG_POINTER
};

// Loads the libraries the first time; null, with why, when one of them or
// one of its functions cannot be had.
const FFmpeg* ffmpeg(std::string* why = nullptr);

// Starts the loading on a thread of its own, so that the first sound finds
// the libraries ready; main thread only.
void loadFFmpegInBackground();
// Waits for that thread, so nothing is still loading when the process ends.
void finishLoadingFFmpeg();

}  // namespace eng
