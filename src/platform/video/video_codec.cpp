/*
 * Encodes drawn pictures into an MP4 in memory, and decodes a video in memory into images on a
 * worker thread. For decoding, DecodeOnce pulls bytes through MemoryFile, converts each frame with
 * ToImage and hands it to the worker's callback, which queues it with its time; TakeFrame empties
 * that queue from the caller's thread. Library failures become exceptions through Check and Own.
 * EncodeVideo lets them reach its caller, while the worker keeps them as text for Error.
 */
#include "platform/video/video_codec.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace vorn {
namespace {

// Bounds the memory held in decoded pictures: the worker waits once this many are queued.
constexpr size_t kFramesAhead = 3;
constexpr int kIoBufferSize = 16384;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Takes what the library allocated, with the function that frees it through a pointer to the pointer.
template <auto kFree, class T>
Owned<T> Own(T* allocated) {
  // Allocation functions report failure with null, so this is the one place where that turns into
  // an exception.
  if (!allocated) throw std::runtime_error("the codec is not available");
  return {allocated, [](T* held) { kFree(&held); }};
}

// The library's own function takes the plain pointer; this gives it the shape that Own expects.
void FreeScaler(SwsContext** scaler) { sws_freeContext(*scaler); }
void FreeOutput(AVFormatContext** output) {
  uint8_t* unfinished = nullptr;
  // Closing a dynamic buffer hands its bytes to the caller, who must free them. The buffer is
  // still null when an earlier step threw before it was opened.
  if ((*output)->pb) avio_close_dyn_buf((*output)->pb, &unfinished);
  av_free(unfinished);
  avformat_free_context(*output);
}
void FreeIo(AVIOContext** io) {
  // The library may have replaced the buffer it was given at the start, so the one that the
  // context holds now is freed, and before the context that points to it.
  av_freep(static_cast<void*>(&(*io)->buffer));
  avio_context_free(io);
}

int Check(int result) {
  // Results that are not negative pass through, so a call that returns an index can be checked in
  // place.
  if (result >= 0) return result;
  char text[AV_ERROR_MAX_STRING_SIZE];
  throw std::runtime_error(av_make_error_string(text, sizeof text, result));
}

/// An Image's rows as the library wants them, top one first.
struct TopDown {
  // An Image keeps its bottom row first, so the plane starts at the last row and the stride steps
  // backwards. A row of 16 pixels at four bytes each gives a stride of -64. It only points into
  // the image, which must outlive it.
  explicit TopDown(Image& image)
      : planes{reinterpret_cast<uint8_t*>(&image.At(0, image.Height() - 1))},
        strides{-image.Width() * static_cast<int>(sizeof(Color32))} {}
  uint8_t* planes[4];
  int strides[4];
};

/// Lets the library read bytes in memory.
struct MemoryFile {
  static int Read(void* self, uint8_t* into, int wanted) {
    auto& file = *static_cast<MemoryFile*>(self);
    // With 100 bytes and the offset at 90, a request for 16384 gets 10, and the next one gets the
    // end of file. An offset beyond the end makes the count negative and ends the same way.
    const int64_t count = std::min<int64_t>(wanted, std::ssize(file.bytes) - file.offset);
    if (count <= 0) return AVERROR_EOF;
    std::memcpy(into, file.bytes.data() + file.offset, count);
    file.offset += count;
    return static_cast<int>(count);
  }
  static int64_t Seek(void* self, int64_t offset, int whence) {
    auto& file = *static_cast<MemoryFile*>(self);
    // This request asks for the length and must not move the offset. Relative seeks need no case
    // here, since avio_seek makes them absolute before it calls.
    if (whence == AVSEEK_SIZE) return std::ssize(file.bytes);
    return whence == SEEK_SET && offset >= 0 ? file.offset = offset : -1;
  }

  ByteSpan bytes;
  int64_t offset = 0;
};

// The picture is stretched to the rounded width, not padded: a width of 100 becomes 115 & ~15 =
// 112, and the scaler fills all 112 columns.
Image ToImage(const AVFrame& frame) {
  // Whole vectors are written at a time, so the width is rounded up to keep them inside the row.
  Image image((frame.width + 15) & ~15, frame.height, kBlack, PixelFormat::Rgb);
  const auto scaler =
      Own<FreeScaler>(sws_getContext(frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), image.Width(),
                                     image.Height(), AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
  const TopDown rows(image);
  sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, rows.planes, rows.strides);
  return image;
}

/// Hands each frame and its time to `deliver` until that says false. Returns the video's length in seconds.
double DecodeOnce(ByteSpan bytes, const std::function<bool(Image, double)>& deliver) {
  MemoryFile file{bytes};
  const auto io = Own<FreeIo>(avio_alloc_context(static_cast<uint8_t*>(av_malloc(kIoBufferSize)), kIoBufferSize, 0,
                                                 &file, MemoryFile::Read, nullptr, MemoryFile::Seek));
  AVFormatContext* opened = avformat_alloc_context();
  opened->pb = io.get();
  // Only protocols on this list may be opened, and "none" keeps the demuxer from following
  // references in the file. The bytes given through `pb` do not pass this check. The library frees
  // the string, hence the copy.
  opened->protocol_whitelist = av_strdup("none");
  // A failed open frees the context itself, so ownership is taken only afterwards. Being declared
  // after `io`, the input is also closed before the reader that it uses.
  Check(avformat_open_input(&opened, "", nullptr, nullptr));
  const auto input = Own<avformat_close_input>(opened);
  Check(avformat_find_stream_info(opened, nullptr));

  const AVCodec* codec = nullptr;
  AVStream& stream = *opened->streams[Check(av_find_best_stream(opened, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0))];
  const auto decoder = Own<avcodec_free_context>(avcodec_alloc_context3(codec));
  Check(avcodec_parameters_to_context(decoder.get(), stream.codecpar));
  decoder->max_pixels = Image::kMaxDecodedPixels;
  Check(avcodec_open2(decoder.get(), codec, nullptr));

  const AVRational rate = av_guess_frame_rate(opened, &stream, nullptr);
  // Times are counted from the frame rate, not read from the packets: at 25 frames a second each
  // frame adds 0.04. An unknown rate counts as 30.
  const double frameSeconds = rate.num > 0 ? av_q2d(av_inv_q(rate)) : 1.0 / 30;
  const auto packet = Own<av_packet_free>(av_packet_alloc());
  const auto frame = Own<av_frame_free>(av_frame_alloc());
  double length = 0;
  for (bool more = true; more; av_packet_unref(packet.get())) {
    // When reading ends, one more turn sends a null packet, which makes the decoder give up the
    // frames it still holds back.
    more = av_read_frame(opened, packet.get()) >= 0;
    if (more && packet->stream_index != stream.index) continue;
    Check(avcodec_send_packet(decoder.get(), more ? packet.get() : nullptr));
    for (; avcodec_receive_frame(decoder.get(), frame.get()) >= 0; length += frameSeconds) {
      if (!deliver(ToImage(*frame), length)) return length;
    }
  }
  // This also ends a looping worker, which would otherwise decode a file without pictures over and
  // over.
  if (length == 0) throw std::runtime_error("it has no pictures");
  return length;
}

}  // namespace

Bytes EncodeVideo(int frameCount, int framesPerSecond, const std::function<Image(int)>& draw) {
  constexpr int kQuantiser = 4;
  av_log_set_level(AV_LOG_QUIET);
  // Drawn before the encoder is opened because it sets the size; the loop reuses it as frame 0.
  Image image = draw(0);
  const auto encoder = Own<avcodec_free_context>(avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_MPEG4)));
  encoder->width = image.Width();
  encoder->height = image.Height();
  encoder->pix_fmt = AV_PIX_FMT_YUV420P;
  // One tick is one frame, so a frame's number serves as its timestamp and its duration is 1.
  encoder->time_base = {1, framesPerSecond};
  encoder->qmin = encoder->qmax = kQuantiser;
  // MP4 stores the codec's headers once for the stream, not in the packets. They exist only after
  // the encoder is opened, so its parameters are copied to the stream after that.
  encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  Check(avcodec_open2(encoder.get(), nullptr, nullptr));

  AVFormatContext* allocated = nullptr;
  Check(avformat_alloc_output_context2(&allocated, nullptr, "mp4", nullptr));
  const auto output = Own<FreeOutput>(allocated);
  AVStream& stream = *avformat_new_stream(allocated, nullptr);
  Check(avcodec_parameters_from_context(stream.codecpar, encoder.get()));
  Check(avio_open_dyn_buf(&output->pb));
  Check(avformat_write_header(allocated, nullptr));

  const auto scaler =
      Own<FreeScaler>(sws_getContext(encoder->width, encoder->height, AV_PIX_FMT_RGBA, encoder->width, encoder->height,
                                     encoder->pix_fmt, SWS_BILINEAR, nullptr, nullptr, nullptr));
  const auto packet = Own<av_packet_free>(av_packet_alloc());
  const auto frame = Own<av_frame_free>(av_frame_alloc());
  frame->width = encoder->width;
  frame->height = encoder->height;
  frame->format = encoder->pix_fmt;
  Check(av_frame_get_buffer(frame.get(), 0));
  // The turn past the last frame sends null, which flushes the packets that the encoder still
  // holds.
  for (int i = 0; i <= frameCount; ++i) {
    if (i < frameCount) {
      if (i > 0) image = draw(i);
      if (image.Size() != Vec2i(frame->width, frame->height))
        throw std::invalid_argument("Video frames differ in size");
      // The encoder may still refer to the previous picture's buffer; in that case the frame gets
      // a new one before it is drawn over.
      Check(av_frame_make_writable(frame.get()));
      const TopDown rows(image);
      sws_scale(scaler.get(), rows.planes, rows.strides, 0, frame->height, frame->data, frame->linesize);
      frame->pts = i;
    }
    Check(avcodec_send_frame(encoder.get(), i < frameCount ? frame.get() : nullptr));
    while (avcodec_receive_packet(encoder.get(), packet.get()) >= 0) {
      packet->duration = 1;
      // Writing the header may have changed the stream's time base. If it became 1/12800 at 25
      // frames a second, frame 2 moves to 2 * 12800 / 25 = 1024.
      av_packet_rescale_ts(packet.get(), encoder->time_base, stream.time_base);
      Check(av_interleaved_write_frame(allocated, packet.get()));
    }
  }
  Check(av_write_trailer(allocated));
  uint8_t* bytes = nullptr;
  // The trailer completes the file, so the bytes are fetched after it. They still belong to the
  // output, and the return copies them before it is freed.
  const int size = avio_get_dyn_buf(output->pb, &bytes);
  return {bytes, bytes + size};
}

// The state shared by the decoding thread and the callers. `lock` guards the frames, the error and
// `finished`; decoding itself runs without it, so callers wait only while a frame is queued.
struct VideoDecoder::Worker {
  void Run(const std::stop_token& stop, ByteSpan file, bool loop) {
    std::string failure;
    try {
      double start = 0;
      const auto deliver = [&](Image image, double seconds) {
        std::unique_lock guard(lock);
        // The stop token ends this wait too. Without it, destroying a decoder whose queue is full
        // would wait for ever on the join.
        hasRoom.wait(guard, stop, [&] { return frames.size() < kFramesAhead; });
        frames.emplace_back(start + seconds, std::move(image));
        return !stop.stop_requested();
      };
      do {
        // Each round continues the clock: after a video of 2 seconds, the first frame of the
        // second round is due at 2.0.
        start += DecodeOnce(file, deliver);
      } while (loop && !stop.stop_requested());
    } catch (const std::exception& thrown) {
      // An exception that left the thread's function would end the program.
      failure = thrown.what();
    }
    std::scoped_lock guard(lock);
    error = failure;
    finished = true;
  }

  std::mutex lock;
  std::condition_variable_any hasRoom;
  std::deque<std::pair<double, Image>> frames;
  std::string error;
  bool finished = false;
  std::jthread thread;  // Last, so that it is joined before the rest goes.
};

VideoDecoder::VideoDecoder(Bytes file, bool loop) : worker(std::make_unique<Worker>()) {
  av_log_set_level(AV_LOG_QUIET);
  // The closure owns the file's bytes, so the span that Run reads stays valid for as long as the
  // thread runs.
  worker->thread = std::jthread([self = worker.get(), file = std::move(file), loop](const std::stop_token& stop) {
    self->Run(stop, file, loop);
  });
}

VideoDecoder::~VideoDecoder() = default;

std::optional<Image> VideoDecoder::TakeFrame(double seconds) {
  std::scoped_lock guard(worker->lock);
  std::optional<Image> newest;
  // Overdue frames are dropped. With frames at 0.00, 0.04 and 0.08 and a time of 0.05, the first
  // is discarded, the second returned and the third stays. It never waits for the decoder.
  for (auto& frames = worker->frames; !frames.empty() && frames.front().first <= seconds; frames.pop_front()) {
    newest = std::move(frames.front().second);
  }
  if (newest) worker->hasRoom.notify_one();
  return newest;
}

bool VideoDecoder::Ended() const {
  std::scoped_lock guard(worker->lock);
  // Frames decoded before a failure can still be taken, so this stays false until the queue is
  // empty.
  return worker->finished && worker->frames.empty();
}

std::string VideoDecoder::Error() const {
  std::scoped_lock guard(worker->lock);
  return worker->error;
}

}  // namespace vorn
