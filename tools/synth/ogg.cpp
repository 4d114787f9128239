/*
 * Turns a track into an Ogg Vorbis file held in memory. Samples go to the analysis in blocks, the
 * analysis yields packets, and the Ogg stream gathers packets into pages that are appended to the
 * output string. The headers must go in before any audio, and the encoder must be told of the end
 * before the last drain.
 */
#include "ogg.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace synth {
namespace {

constexpr int kSerial = 0x56656c6d;  // "Velm"
constexpr long kBlock = 4096;        // samples handed to the encoder at a time

// The encoder's state, released in reverse order of set-up.
struct Encoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;

  Encoder(int rate, float quality) {
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, rate, quality) != 0) {
      // A constructor that throws never runs its destructor, so the one structure set up so far is
      // cleared by hand.
      vorbis_info_clear(&info);
      throw std::runtime_error("vorbis_encode_init_vbr refused the settings");
    }
    vorbis_comment_init(&comment);
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_init(&stream, kSerial);
  }
  ~Encoder() {
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  // The library's states point at one another (dsp at info, block at dsp), so a copy would refer
  // to the original's members and free the same memory twice.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;
};

// A page only points into the stream's own buffers, so its bytes are copied before the next call
// on the stream.
void append(std::string& out, const ogg_page& page) {
  out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
  out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}

void writeHeaders(Encoder& e, std::string& out) {
  ogg_packet identification, comments, codebooks;
  vorbis_analysis_headerout(&e.dsp, &e.comment, &identification, &comments, &codebooks);
  ogg_stream_packetin(&e.stream, &identification);
  ogg_stream_packetin(&e.stream, &comments);
  ogg_stream_packetin(&e.stream, &codebooks);
  ogg_page page;
  while (ogg_stream_flush(&e.stream, &page) != 0) append(out, page);  // audio starts on a page of its own
}

// Encodes every block the analysis has ready and appends the finished pages.
void drain(Encoder& e, std::string& out) {
  ogg_packet packet;
  ogg_page page;
  while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
    // No packet is taken here, because the bitrate manager receives the block and hands out the
    // packets below.
    vorbis_analysis(&e.block, nullptr);
    vorbis_bitrate_addblock(&e.block);
    while (vorbis_bitrate_flushpacket(&e.dsp, &packet) != 0) {
      ogg_stream_packetin(&e.stream, &packet);
      while (ogg_stream_pageout(&e.stream, &page) != 0) append(out, page);
    }
  }
}

}  // namespace

std::string encodeOggVorbis(const Track& track, float quality) {
  Encoder e(track.rate(), quality);
  std::string out;
  writeHeaders(e, out);
  const std::vector<float>& samples = track.samples();
  for (std::size_t at = 0; at < samples.size(); at += kBlock) {
    // The last block may be short: 10000 samples go in as 4096, 4096 and 1808.
    const long count = static_cast<long>(std::min<std::size_t>(kBlock, samples.size() - at));
    float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(count));
    std::transform(samples.begin() + static_cast<long>(at), samples.begin() + static_cast<long>(at) + count, buffer[0],
                   [](float s) { return std::clamp(s, -1.0f, 1.0f); });
    vorbis_analysis_wrote(&e.dsp, static_cast<int>(count));
    drain(e, out);
  }
  vorbis_analysis_wrote(&e.dsp, 0);  // the end of the stream
  drain(e, out);
  // Paging out waits for enough data to fill a page, so a flush takes whatever is still held.
  ogg_page page;
  while (ogg_stream_flush(&e.stream, &page) != 0) append(out, page);
  return out;
}

}  // namespace synth
